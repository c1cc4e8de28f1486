#pragma once

#include <limits>
#include <vector>

#include "engine/world/instance.hpp"

namespace parvaz {

// Shared state: the height of the ground at every pixel of the room, so that standing on it costs a look-up
// and no search. It is read off the tiles `t2_obj`, with the small steps between them evened into slopes, and
// is read again whenever they change.
class GroundMap {
 public:
  static constexpr double bottomless = std::numeric_limits<double>::infinity();

  explicit GroundMap(Game& game);

  // The y of what would carry something at `feet`: the ground, or a shelf or bridge deck that is not
  // overhead. It is less than `feet.y` for a point inside either. The sea bed carries nothing.
  double floor_at(Vec2 feet);

 private:
  void survey();
  void fill(const Rect& tile, double west_y, double east_y);
  double ground_at(double x) const;

  World& world;
  Handle<> first_tile;
  int tile_count = 0;
  double west = 0;
  std::vector<float> heights;
};

}  // namespace parvaz
