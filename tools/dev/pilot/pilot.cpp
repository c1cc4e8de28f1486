#include "dev/pilot/pilot.hpp"

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter.hpp"

namespace parvaz {
namespace {

constexpr double reserve_frames = 260;  // of fuel: for turning, climbing and the approach
constexpr double detour = 1.08;

// Pixels west of the gate.
constexpr double approach_length = 700;
constexpr double shortest_approach = 150;
constexpr double glide_slope = 0.25;
constexpr double homeward_height = 400;  // above the gate

}  // namespace

void Pilot::think() {
  if (battle_state(game).hilecopter_truee) {
    if (const auto* flown = game.world.first<Helicopter>(Kind::hilecopter_obj))
      return helicopter.think(*flown);
  }
  const PlayerAircraft* jet = player_aircraft(game);
  const FlightState state = battle_state(game).tekup;
  if (jet && state == FlightState::on_ground) {
    homeward = going_round = false;
    stand_by();
    if (jet->up_t() == FlightPhase::free) hands.tap_take_off();
  } else if (jet && state == FlightState::airborne) {
    survey.look(*jet);
    homeward |= fuel_is_low(*jet);
    std::optional<double> heading = evade(*jet);
    if (!heading && !homeward) heading = fight(*jet);
    hands.point_stick(heading ? *heading : go_home(*jet));
  }
  hands.commit();
}

void Pilot::let_go() {
  hands.lift();
  last_fuel.reset();
}

bool Pilot::fuel_is_low(const PlayerAircraft& jet) {
  const double fuel = battle_state(game).sokht;
  const double use = std::exchange(last_fuel, fuel).value_or(fuel) - fuel;
  if (!survey.gate()) return false;
  const double cruise_speed = std::max(1.0, game.state<Loadout>().speed_p);
  return fuel < use * (distance(jet.position, *survey.gate()) * detour / cruise_speed + reserve_frames);
}

// Without an airfield it can only stay in the air.
double Pilot::go_home(const PlayerAircraft& jet) {
  const Vec2 gate = survey.gate().value_or(Vec2{survey.width() / 2, survey.ceiling() + homeward_height});
  const double to_go = gate.x - jet.position.x;
  if (to_go < shortest_approach) going_round = true;
  if (to_go > approach_length) going_round = false;
  if (jet.land_button() == LandButton::land && to_go < approach_length) hands.tap_land();
  if (going_round) return travel(jet, Way::west, gate.y - homeward_height);
  return travel(jet, Way::east, gate.y - std::min(homeward_height, to_go * glide_slope));
}

}  // namespace parvaz
