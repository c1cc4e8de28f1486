/*
 * Sends each burst to one of two particle systems owned by the room's FxController: one for
 * trails, one for the rest. Bursting creates the controller if the room has none, whereas counting
 * and shaking only look for it and otherwise return 0 or do nothing. A long-lived effect gets a
 * system of its own, which is handed to the tracking.
 */
#include "weapons/effects/fx.hpp"

#include "engine/game.hpp"
#include "weapons/effects/fx_controller.hpp"
#include "weapons/effects/fx_presets.hpp"
#include "weapons/effects/fx_tracking.hpp"

namespace parvaz {

void fx_burst(Game& game, Fx effect, Vec2 at) {
  if (is_trail(effect)) {
    game.particles.burst(FxController::ensure(game).trail_system, fx_preset(effect), at);
  } else {
    fx_burst(game, fx_preset(effect), at);
  }
}

// A piece that leaves smoke goes with the trails, or that smoke, being younger, would lie over the fire.
void fx_burst(Game& game, ParticlePreset parts, Vec2 at) {
  const FxController& controller = FxController::ensure(game);
  for (const Emitter& part : parts) {
    game.particles.burst(part.type.trail ? controller.trail_system : controller.shared_system, part, at);
  }
}

void fx_burst(Game& game, const ParticleType& type, Vec2 at, int count) {
  game.particles.burst(FxController::ensure(game).shared_system, type, at, count);
}

void fx_trail(Game& game, Fx effect, Vec2 from, Vec2 to) {
  constexpr double widest_gap = 13;  // pixels
  constexpr int most_bursts = 4;
  // A move of 30 pixels takes 3 bursts, at one third, two thirds and the end. No movement still
  // gives one. Beyond 52 pixels the cap of 4 holds and the gaps widen.
  const int bursts = std::clamp(static_cast<int>(std::ceil(distance(from, to) / widest_gap)), 1, most_bursts);
  for (int i = 1; i <= bursts; ++i) fx_burst(game, effect, mix(from, to, static_cast<double>(i) / bursts));
}

ParticleSystem fx_create(Game& game, Fx effect, Vec2 at, double depth) {
  return fx_track(game,
                  game.particles.create(fx_preset_of_own_system(effect), {.depth = depth, .position = at}));
}

int fx_particle_count(Game& game) {
  const FxController* controller = FxController::find(game);
  return controller ? game.particles.count(controller->shared_system) : 0;
}

void screen_shake(Game& game, int duration, double power) {
  if (FxController* controller = FxController::find(game)) controller->shake(duration, power);
}

}  // namespace parvaz
