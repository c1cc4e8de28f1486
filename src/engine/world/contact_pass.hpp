#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/kind.hpp"
#include "engine/world/spatial_grid.hpp"

namespace parvaz {

class World;

// The contact phase of a frame. Targets handle their contacts first and munitions after them; each pair is
// tested again just before its handler runs, since an earlier handler may have moved or removed either.
class ContactPass {
 public:
  explicit ContactPass(World& owner) : world(owner) {}

  void run();

 private:
  // A bit for each upright strip of the room; strips far apart share a bit. Most instances are in no strip
  // with anything that they answer to, and this spares them the search for neighbours.
  using Strips = std::uint64_t;

  struct Listener {
    Instance* instance;
    Strips watched;  // where there is something that it has a handler for
  };
  struct FamilyStrips {
    std::uint64_t pass = 0;  // in which they were found
    Strips strips = 0;
  };

  static Strips strips_of(const Rect& box);
  Strips strips_of(Kind family);
  void gather();
  void find_neighbours(const Instance& self);
  void handle_contacts(const Listener& listener);

  World& world;
  SpatialGrid moving;
  std::uint64_t pass = 0;
  std::vector<FamilyStrips> families;
  std::vector<Listener> targets;
  std::vector<Listener> munitions;
  std::vector<Instance*> neighbours;
};

}  // namespace parvaz
