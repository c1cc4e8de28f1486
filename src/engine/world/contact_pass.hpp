#pragma once

#include <vector>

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
  void gather();
  void find_neighbours(const Instance& self);
  void handle_contacts(Instance& self);

  World& world;
  SpatialGrid moving;
  std::vector<Instance*> targets;
  std::vector<Instance*> munitions;
  std::vector<Instance*> neighbours;
};

}  // namespace parvaz
