#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// Where a gun or launcher points. It faces left by mirroring, so it is never drawn upside down: draw it with
// `angle` and a horizontal scale of `facing`.
struct GunLaying {
  // Straight up or down, it stays as it is.
  void face(Vec2 from, Vec2 target) {
    if (target.x == from.x) return;
    facing = sign(target.x - from.x);
    angle = heading_to(from, target) - (facing < 0 ? 180 : 0);
  }

  // From the pivot to a point `length` pixels along the barrel.
  Vec2 muzzle(double length) const { return polar(length * facing, angle); }

  double angle = 60;
  double facing = 1;
};

}  // namespace parvaz
