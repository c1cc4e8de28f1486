#pragma once

#include "weapons/munitions/falling_bomb.hpp"

namespace parvaz {

enum class FuseMode { impact, delay, proximity };

// `tbomb_obj`: falls straight down, sticks in the ground and waits for a vehicle. Whatever its fuse, it goes
// off when a vehicle touches it, and at the end of its life.
class TimedBomb final : public FallingBomb {
 public:
  explicit TimedBomb(const Spawn& spawn);

  // Its creator may set these at once.
  FuseMode fuse_mode = FuseMode::proximity;
  int fuse_delay = 400;          // frames from its landing
  double proximity_radius = 90;  // pixels
  Handle<> fuse_target;          // without one it watches the nearest `abrams_obj`

 private:
  void on_hit(Instance& other) override;
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void stick_in(const Instance& terrain);

  bool has_impacted = false;
  int fuse_tick = 0;  // frames since then
  Timer fuse{*this, [this] { destroy(); }};
};

}  // namespace parvaz
