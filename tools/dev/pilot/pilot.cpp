#include "dev/pilot/pilot.hpp"

#include "air_ai/allied/refuelling_boom.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter.hpp"

namespace parvaz {
namespace {

constexpr double reserve_frames = 260;  // of fuel: for turning, climbing and the approach
constexpr double detour = 1.08;
constexpr double landing_frames = 300;           // from the gate to a stop on the runway
constexpr double helicopter_climb_frames = 300;  // off the pad and up beyond the guns' reach

// Pixels west of the gate.
constexpr double approach_length = 700;
constexpr double shortest_approach = 150;
constexpr double glide_slope = 0.25;
constexpr double homeward_height = 400;  // above the gate, at the least
constexpr double below_ceiling = 150;

// Refuelling. Percent, frames and pixels.
constexpr double top_up_below = 88;
constexpr double top_up_reach = 4000;
constexpr double tanker_reserve_frames = 700;
constexpr double lined_up_from = 150;     // ahead of the point under the tip
constexpr double overshoot = 40;          // past it, where it gives up and comes round again
constexpr double lined_up_spread = 0.6;   // across for each pixel ahead
constexpr double lined_up_heading = 0.5;  // the cosine of the largest angle off the tanker's way
constexpr double entry_length = 1000;     // behind the point under the tip, where the approach begins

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
    note_fighters();
    watch_fuel();
    std::optional<double> heading = evade(*jet);
    if (!heading) heading = take_fuel(*jet);
    // With a tanker about, a low tank sends it there rather than home.
    homeward = (homeward && !survey.last_to_take()) || (!tanking && fuel_is_low(*jet)) || hand_over_due(*jet);
    // Going for fuel or home it may be seen; on the way to a fight it keeps under the radar.
    survey.mind_radar(!tanking && !homeward);
    if (!heading && !homeward) heading = fight(*jet);
    hands.point_stick(heading ? *heading : go_home(*jet));
  } else if (state == FlightState::refuelling) {
    tanking = homeward = closing_in = false;
    last_fuel.reset();
  }
  hands.commit();
}

void Pilot::let_go() {
  hands.lift();
  last_fuel.reset();
}

// The use of a frame, read every airborne frame: a gap would count several frames' use as one.
void Pilot::watch_fuel() {
  const double fuel = battle_state(game).sokht;
  fuel_use = std::max(0.0, std::exchange(last_fuel, fuel).value_or(fuel) - fuel);
}

// Taking the last target ends the battle in the air, so then the fuel need only take it there.
bool Pilot::fuel_is_low(const PlayerAircraft& jet) {
  if (const Foe* taken = survey.last_to_take())
    return !fuel_reaches(jet, taken->box.centre(), reserve_frames);
  return survey.gate() && !fuel_reaches(jet, *survey.gate(), reserve_frames);
}

bool Pilot::fuel_reaches(const PlayerAircraft& jet, Vec2 point, double reserve) {
  const double cruise_speed = std::max(1.0, game.state<Loadout>().speed_p);
  return battle_state(game).sokht >=
         fuel_use * (distance(jet.position, point) * detour / cruise_speed + reserve);
}

// It tops up when it passes near a tanker, and goes to one when the tank would not last much longer. It comes
// up behind the boom facing the tanker's way, and flies its receptacle straight onto the tip.
std::optional<double> Pilot::take_fuel(const PlayerAircraft& jet) {
  const double fuel = battle_state(game).sokht;
  const std::optional<TankerBoom>& boom = survey.tanker();
  if (!boom) return std::nullopt;
  const double to_tip = distance(jet.position, boom->tip);
  tanking = tanking || (fuel < top_up_below && to_tip < top_up_reach) ||
            !fuel_reaches(jet, boom->tip, tanker_reserve_frames);
  if (!tanking) {
    closing_in = false;
    return std::nullopt;
  }

  const Vec2 way = polar(1, boom->heading);
  const Vec2 under_tip = boom->tip - RefuellingBoom::receptacle_of({}, jet.heading());
  const Vec2 to_go = under_tip - jet.position;
  const double ahead = dot(to_go, way);
  const double across = std::abs(to_go.x * way.y - to_go.y * way.x);
  // Once lined up it holds on until it is past the point.
  const bool heads_its_way = cos_deg(jet.heading() - boom->heading) > lined_up_heading;
  if (ahead > lined_up_from && across < ahead * lined_up_spread && heads_its_way) closing_in = true;
  if (ahead < -overshoot || across > lined_up_from + ahead * lined_up_spread) closing_in = false;
  const Airmanship airmanship{jet, survey};
  if (closing_in) return airmanship.kept_clear(heading_to(jet.position, under_tip));
  return airmanship.kept_clear(heading_to(jet.position, under_tip - way * entry_length));
}

// A helicopter that waits by the field for the jet to land and hand over must be off the ground and above the
// fire aimed at it before that fire comes near: the jet goes home while there is still time for the way
// back, the landing and the helicopter's climb.
bool Pilot::hand_over_due(const PlayerAircraft& jet) const {
  const auto* waiting = game.world.first<Helicopter>(Kind::hilecopter_obj);
  const std::optional<Vec2> gate = survey.gate();
  if (!waiting || battle_state(game).hilecopter_truee || !gate) return false;
  const double cruise_speed = std::max(1.0, game.state<Loadout>().speed_p);
  const double frames_needed =
      distance(jet.position, *gate) * detour / cruise_speed + landing_frames + helicopter_climb_frames;
  for (const Foe& foe : survey.foes()) {
    if (foe.helicopter_reach <= 0) continue;
    const double apart = std::abs(waiting->position.x - foe.position.x) - foe.helicopter_reach;
    const double closing = foe.velocity.x * (waiting->position.x > foe.position.x ? 1 : -1);
    if (apart <= 0 || (closing > 0 && apart / closing < frames_needed)) return true;
  }
  return false;
}

// The highest that a fighter has been when the jet first saw it: where they come into the field.
void Pilot::note_fighters() {
  std::erase_if(fighters_seen, [](const Handle<>& fighter) { return !fighter; });
  for (const Foe& foe : survey.foes()) {
    if (foe.row->role != FoeRole::fighter ||
        std::ranges::find(fighters_seen, foe.identity) != fighters_seen.end())
      continue;
    fighters_seen.push_back(foe.identity);
    fighters_come_in = std::min(fighters_come_in.value_or(foe.position.y), foe.position.y);
  }
}

// Without an airfield it can only stay in the air, and waits at the top, beyond the reach of what it has not
// seen fire yet, until it has seen where the fighters come in. Then it waits halfway between there and the
// land below `x`, where a fighter has a long way to come down to it in sight, rather than where they come in,
// where one is on the jet at once and the jet has no room to turn at the top of the sky.
std::optional<double> Pilot::waiting_height(double x) const {
  if (survey.gate() || !fighters_come_in) return std::nullopt;
  return std::max(survey.ceiling(), (*fighters_come_in + survey.surface_at(x)) / 2);
}

// Far from the gate it flies home high, beyond the reach of what it has not seen fire yet, and comes down
// along the glide slope; but not for a helicopter that waits to take over, whose time was reckoned on the
// shorter way.
double Pilot::go_home(const PlayerAircraft& jet) {
  const Vec2 gate = survey.gate().value_or(Vec2{survey.width() / 2, survey.ceiling() + homeward_height});
  const double to_go = gate.x - jet.position.x;
  if (to_go < shortest_approach) going_round = true;
  if (to_go > approach_length) going_round = false;
  if (jet.land_button() == LandButton::land && to_go < approach_length) hands.tap_land();
  const std::optional<double> waiting = waiting_height(gate.x);
  if (going_round) return travel(jet, Way::west, waiting.value_or(gate.y - homeward_height));
  if (waiting) return travel(jet, Way::east, *waiting);
  const bool hands_over = game.world.exists(Kind::hilecopter_obj) && !battle_state(game).hilecopter_truee;
  const double highest =
      hands_over ? homeward_height : std::max(homeward_height, gate.y - survey.ceiling() - below_ceiling);
  return travel(jet, Way::east, gate.y - std::min(highest, to_go * glide_slope));
}

}  // namespace parvaz
