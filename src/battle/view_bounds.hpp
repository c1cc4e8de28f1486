#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// The part of the world in which things may be. What strays beyond it is swept away.
constexpr Rect battle_area(Vec2 room_size) {
  return {-700, -2200, room_size.x + 600, 2300};
}

// The second base of what may stray beyond the battle area for a while, and is kept for as long as it says
// so.
class SweepExempt {
 public:
  virtual bool exempt_from_sweep() const = 0;

 protected:
  ~SweepExempt() = default;
};

// The centre nearest to `wanted` that keeps a battle's view a little inside the room. A view larger than the
// room rests on the room's far edge, where the ground is.
constexpr Vec2 view_centre_within(Vec2 wanted, Vec2 view_size, Vec2 room_size) {
  constexpr double edge_margin = 32;  // pixels
  const auto within = [](double centre, double view, double room) {
    return std::min(std::max(centre, view / 2 + edge_margin), room - view / 2 - edge_margin);
  };
  return {within(wanted.x, view_size.x, room_size.x), within(wanted.y, view_size.y, room_size.y)};
}

}  // namespace parvaz
