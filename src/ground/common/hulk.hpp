#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `burnt_hulk`: what is left of a unit. It lies there for as long as a wreck burns, then fades; it touches
// nothing and nothing hurts it.
class Hulk final : public Instance {
 public:
  // It looks like `wreck_frame` of the unit's sprite, with the unit's scale and depth.
  Hulk(const Spawn& spawn, const Instance& unit, int wreck_frame, double tilt);

 private:
  void draw(Canvas& canvas) const override;

  SpriteName look;  // not its `sprite`, which would give it a mask
  Timer life{*this, [this] { destroy(); }};
};

// Leaves one where the unit stands.
void leave_hulk(const Instance& unit, int wreck_frame, double tilt = 0, Vec2 offset = {});

// A wreck fire, if one is free, for a unit that leaves a wreck of its own in place of the heap of scrap.
void burn_remains(Game& game, Vec2 at);

}  // namespace parvaz
