/*
 * Runs the boost as three countdowns that `step` must advance once a frame: a short delay before
 * the sound, the boost, and the cooldown that starts as the boost ends. `start` does not itself
 * check `ready` or `fitted`.
 */
#include "flight/cockpit/turbo.hpp"

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "flight/cockpit/jet_tables.hpp"

namespace parvaz {
namespace {

constexpr int sound_delay_frames = 3;
constexpr double sound_priority = 40;

// The boost at its start, above the factor 1: a base, and a share of the jet's strength.
constexpr double peak_base = 0.5;
// With a strength of 0.9 the peak is 0.5 + 0.54 = 1.04, so the boost starts near a factor of 2.04.
constexpr double peak_per_strength = 0.6;
constexpr double decay_exponent = 1.3;

constexpr double thickest_vapour_boost = 0.8;
constexpr double thinnest_vapour = 0.05;

// A puff every third frame at a weak boost, every frame at a strong one.
void trail_vapour(Game& game, const PlayerAircraft& aircraft, int frame) {
  // A factor of 1.8 or more gives full thickness and a spacing of 1 frame. The spacing stays
  // between 1 and 3, so the remainder never divides by zero.
  const double thickness = clamp01((aircraft.turbo_mult() - 1) / thickest_vapour_boost);
  if (thickness > thinnest_vapour && frame % std::lround(3 - 2 * thickness) == 0)
    game.particles.effect(Effect::cloud, aircraft.position, effect_size::small, white);
}

}  // namespace

bool Turbo::fitted() const {
  return ctl_turbo_dur[column] > 0;
}

void Turbo::start() {
  if (PlayerAircraft* aircraft = player_aircraft(game)) aircraft->on_turbo_start();
  sound_delay.start(sound_delay_frames);
  boost.start(ctl_turbo_dur[column]);
}

void Turbo::step(int frame, bool seen) {
  if (sound_delay.tick())
    game.state<TurboSound>().voice = play_sfx(game, "spped_sound"_sound, sound_priority);
  if (boosting()) {
    step_boost(frame, seen);
  } else {
    cooldown.tick();
  }
}

void Turbo::step_boost(int frame, bool seen) {
  // On the last frame the share left is 0, so the target set below returns to exactly 1. The
  // cooldown starts even if there is no aircraft.
  if (boost.tick()) cooldown.start(ctl_turbo_cd[column]);
  PlayerAircraft* aircraft = player_aircraft(game);
  if (!aircraft) return;
  const double peak = peak_base + peak_per_strength * ctl_turbo_inc[column];
  aircraft->set_turbo_target(1 + peak * std::pow(boost.share_left(), decay_exponent));
  if (seen && !inactive(game) && battle_state(game).tekup == FlightState::airborne)
    trail_vapour(game, *aircraft, frame);
}

double Turbo::progress() const {
  if (boosting()) return boost.share_left();
  return cooldown.running() ? 1 - cooldown.share_left() : 0;
}

}  // namespace parvaz
