#pragma once

#include "weapons/effects/fx.hpp"

namespace parvaz {

// The end of the heaviest munitions. The zone does the damage, in every frame of its short life.
struct HeavyBlast {
  double zone_scale = 1;
  double ring_scale = 1;
  Fx effect = Fx::heavy_blast;
  int shake_frames = 0;
  double shake_power = 0;  // pixels
};

void heavy_blast(Game& game, const HeavyBlast& blast, Vec2 at);

}  // namespace parvaz
