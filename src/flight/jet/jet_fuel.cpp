#include "flight/jet/jet_fuel.hpp"

#include "battle/battle_mode.hpp"
#include "core/angles.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"

namespace parvaz {
namespace {

constexpr double full_tank = 100;       // percent
constexpr double fuel_time = 120;       // seconds that a tank lasts at the time-based rate
constexpr double turbo_fuel_k = 0.8;    // extra use for each unit of turbo above 1
constexpr double operation_dry = 0.01;  // percent, where an operation's drain stops

// The glide. Each pair is the value at its start and after the ramp.
constexpr double fuel_slope_ramp = 600;  // frames
constexpr double fuel_slope_min = 5;     // degrees
constexpr double fuel_slope_max = 16;
constexpr double fuel_speed_start = 0.85;  // of the cruise speed
constexpr double fuel_speed_end = 0.5;
constexpr double fuel_sink_min = 0.6;  // px a frame
constexpr double fuel_sink_max = 2.6;
constexpr double fuel_sink_near = 0.5;  // near a runway, where the slope is the floor
constexpr double fuel_slope_floor = 3;
constexpr double fuel_steer = 8;   // degrees by which a raised nose flattens it
constexpr double fuel_turn = 1.2;  // degrees a frame
constexpr double speed_easing = 0.02;
constexpr double jump = 100;  // px; a move this long was not flown

// Percent a frame.
double use_of(int air_select) {
  constexpr double older_jets[]{0.045, 0.04, 0.035, 0.03, 0.03, 0.025, 0.025, 0.02, 0.02};
  const auto row = static_cast<std::size_t>(air_select);
  return row < std::size(older_jets) ? older_jets[row] : 0.025;
}

}  // namespace

void JetFuel::fill() {
  jet.battle.sokht = full_tank;
  fuel_dead = false;
  glide_frames = 0;
}

bool JetFuel::is_metered() const {
  return jet.world.exists(Kind::contrul_puy) && battle_rules(jet.game).burns_fuel;
}

void JetFuel::burn_by_time() {
  if (!jet.flying() || jet.up_t() != FlightPhase::free || jet.battle.inactive() || jet.joon < 1) return;
  if (is_metered() && battle_rules(jet.game).burns_fuel_by_time)
    burn(full_tank / fuel_time * seconds_per_frame);
}

void JetFuel::burn_by_frame() {
  if (!is_metered()) return;
  if (!jet.world.exists(Kind::manage_level)) return burn(use_of(jet.game.state<Fleet>().air_select));
  // An operation drains the tank itself, and stops just above empty: the tank is dry there.
  fuel_dead = jet.battle.sokht <= operation_dry;
  if (!fuel_dead && std::exchange(glide_frames, 0) > 0) jet.sounds.fade_engine(1, 0.3);
}

void JetFuel::burn(double percent) {
  const double turbo_factor = 1 + std::max(0.0, jet.turbo_mult() - 1) * turbo_fuel_k;
  double& sokht = jet.battle.sokht;
  sokht = std::max(0.0, sokht - percent * turbo_factor);
  fuel_dead = sokht == 0;
  if (!fuel_dead && std::exchange(glide_frames, 0) > 0) jet.sounds.fade_engine(1, 0.3);
}

double JetFuel::ramp() const {
  return std::min(1.0, glide_frames / fuel_slope_ramp);
}

double JetFuel::glide_speed() const {
  return jet.loadout.speed_p * mix(fuel_speed_start, fuel_speed_end, ramp());
}

void JetFuel::glide() {
  if (glide_frames++ == 0) {
    glides_east = !jet.heads_left();
    jet.sounds.fade_engine(0.25, 0.8);
  }
  const double nose_up = sin_deg(heading_to(jet.position, jet.aim_point()));
  const double free_slope = mix(fuel_slope_min, fuel_slope_max, ramp()) - fuel_steer * nose_up;
  const double slope = jet.near_airport() ? fuel_slope_floor : std::max(fuel_slope_floor, free_slope);
  jet.set_speed(mix(jet.speed(), glide_speed(), speed_easing));
  jet.steer_to(angle_rotate(jet.heading(), glides_east ? -slope : 180 + slope, fuel_turn));
}

void JetFuel::limit_glide() {
  if (fuel_dead && jet.airworthy() && !jet.landing_aid.auto_land() && !jet.battle.inactive()) {
    const Vec2 moved = jet.position - last_position;
    const double reach = std::abs(glide_speed());
    const double sink = jet.near_airport() ? fuel_sink_near : mix(fuel_sink_min, fuel_sink_max, ramp());
    if (std::abs(moved.x) < jump) jet.position.x = last_position.x + std::clamp(moved.x, -reach, reach);
    if (std::abs(moved.y) < jump) jet.position.y = last_position.y + std::max(moved.y, sink);
  }
  last_position = jet.position;
}

}  // namespace parvaz
