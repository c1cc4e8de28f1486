/*
 * Holds a list of particle systems in the game's state, each with the clock time until which it is
 * kept even when empty. The three registering functions differ just in that time and share
 * `track`. `fx_tracked_update` then shortens the list by the systems that are over, and
 * `fx_room_end_sweep` empties it.
 */
#include "weapons/effects/fx_tracking.hpp"

#include <limits>
#include <vector>

#include "engine/game.hpp"
#include "weapons/effects/fx_controller.hpp"

namespace parvaz {
namespace {

constexpr std::int64_t tracked_grace_ms = 3000;
constexpr std::int64_t oneshot_grace_ms = 4000;

struct TrackedSystem {
  ParticleSystem system;
  std::int64_t kept_until_ms = 0;  // even if it is empty
};

struct FxTracking {
  std::vector<TrackedSystem> systems;
};

ParticleSystem track(Game& game, ParticleSystem system, std::int64_t kept_until_ms) {
  FxController::ensure(game);
  game.state<FxTracking>().systems.push_back({system, kept_until_ms});
  return system;
}

}  // namespace

ParticleSystem fx_track(Game& game, ParticleSystem system) {
  return track(game, system, game.clock.milliseconds() + tracked_grace_ms);
}

ParticleSystem fx_oneshot(Game& game, ParticleSystem system) {
  return track(game, system, game.clock.milliseconds() + oneshot_grace_ms);
}

ParticleSystem fx_track_room(Game& game, ParticleSystem system) {
  // The clock cannot pass this value, so the idle sweep never destroys the system, however long it
  // is empty.
  return track(game, system, std::numeric_limits<std::int64_t>::max());
}

void fx_tracked_update(Game& game) {
  Particles& particles = game.particles;
  auto& systems = game.state<FxTracking>().systems;
  for (const auto& [system, kept_until_ms] : systems) {
    // Without the grace, a new system could be destroyed before its first particles come.
    if (game.clock.milliseconds() > kept_until_ms && particles.count(system) == 0) particles.destroy(system);
  }
  // Entries are erased after the loop, since erasing within it would invalidate its iterators.
  std::erase_if(systems, [&](const TrackedSystem& entry) { return !particles.exists(entry.system); });
}

void fx_room_end_sweep(Game& game) {
  auto& systems = game.state<FxTracking>().systems;
  for (const TrackedSystem& entry : systems) game.particles.destroy(entry.system);
  systems.clear();
  game.particles.clear_effects();
}

}  // namespace parvaz
