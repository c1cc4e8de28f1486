#pragma once

#include "engine/gfx/particles.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `obj_fx_controller`: owns the shared particle systems, shakes the view and sweeps the tracked systems. The
// player's jet creates it; so does the first effect in a room that has none. Use it through fx.hpp.
class FxController final : public Instance {
 public:
  explicit FxController(const Spawn& spawn);

  static FxController* find(Game& game);
  static FxController& ensure(Game& game);

  void shake(int duration, double power);

  // Trails lie just behind the rest. They are many small puffs, which must not use up the units' particle
  // budget.
  const ParticleSystem trail_system;
  const ParticleSystem shared_system;

 private:
  void on_step() override;
  void on_clean_up() override;
  void sweep_when_due();
  Vec2 next_shake_offset();

  std::int64_t swept_period = -1;
  int shake_timer = 0;  // frames left
  int shake_duration = 0;
  double shake_power = 0;  // pixels
};

}  // namespace parvaz
