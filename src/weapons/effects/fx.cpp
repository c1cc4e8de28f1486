#include "weapons/effects/fx.hpp"

#include "engine/game.hpp"
#include "weapons/effects/fx_controller.hpp"
#include "weapons/effects/fx_presets.hpp"
#include "weapons/effects/fx_tracking.hpp"

namespace parvaz {

void fx_burst(Game& game, Fx effect, Vec2 at) {
  game.particles.burst(FxController::ensure(game).shared_system, fx_preset(effect), at);
}

void fx_burst(Game& game, const ParticleType& type, Vec2 at, int count) {
  game.particles.burst(FxController::ensure(game).shared_system, type, at, count);
}

ParticleSystem fx_create(Game& game, Fx effect, Vec2 at, double depth) {
  return fx_track(game, game.particles.create(fx_preset(effect), {.depth = depth, .position = at}));
}

int fx_particle_count(Game& game) {
  const FxController* controller = FxController::find(game);
  return controller ? game.particles.count(controller->shared_system) : 0;
}

void screen_shake(Game& game, int duration, double power) {
  if (FxController* controller = FxController::find(game)) controller->shake(duration, power);
}

}  // namespace parvaz
