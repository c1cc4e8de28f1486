/*
 * Advances the scripted part of an operation's battle one step at a time, keyed mostly to how far
 * west the player's jet and the lead escort have flown. Nothing runs until the start delay is
 * over, and all but the tanker also waits for the player to be airborne. The escorts' progress is
 * kept in lead_stage and one-way flags, so no part of their flight is replayed. The radar and the
 * escorts share upp: the player leaving the zone or the lead starting to bomb sets it, and either
 * ends the radar's watch.
 */
#include "campaign/operations/operation_runner.hpp"

#include <algorithm>
#include <array>

#include "air_ai/allied/escort_jet.hpp"
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "ground/common/spread.hpp"
#include "weapons/enemy_missiles/missile_site.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

constexpr int reactor_operation = 2;
constexpr int city_operation = 1;

constexpr int first_tick = 20;        // frames after the runner's creation
constexpr double lowest_fuel = 0.01;  // percent: the drain stops here
constexpr int warning_delay = 50;     // frames
constexpr int interceptor_delay = 200;
constexpr int first_alert = 60;
constexpr int alert_period = 180;
constexpr int most_interceptors = 2;
constexpr Spread interceptor_x{2800, 3100};  // pixels
constexpr double interceptor_highest_y = 1166;
constexpr double tanker_drift = 0.2;  // pixels a frame
constexpr double warning_priority = 80;

// The reactor's escorts: where they join, and the heights that they make for on their way west.
struct EscortStart {
  Vec2 at;
  Spread aim_y;
};
constexpr std::array<EscortStart, 3> reactor_escorts{{
    {{29339, 649}, {404, 880}}, {{29386, 859}, {410, 900}}, {{29305, 500}, {410, 950}},  // the lead
}};
// Tags count from 1 in the order of reactor_escorts, so this must stay the place of the lead's
// row; the second wave takes 4 and 5.
constexpr int lead_tag = 3;
constexpr double lead_leash = 900;  // pixels from the player, beyond which it waits or catches up
constexpr double lead_waiting_speed = 3;
constexpr double lead_split_x = 18113;  // the escorts part here
constexpr double lead_dive_drop = 1577;
constexpr double lead_dive_ahead = 2000;
constexpr double lead_dive_frame = 29;  // of a jet's poses: rolled deep into the dive
constexpr double lead_arrival = 200;
constexpr double lead_bombing_x = 8498;
constexpr double lead_bombing_speed = 12;
constexpr double lead_bomb_chance = 1.0 / 81;
constexpr double lead_turn_back_x = 5075;
constexpr Vec2 lead_turn_first{1200, 400};  // from where it turns: east, then the height
constexpr Vec2 lead_turn_second{600, 200};
constexpr double second_wave_speed = 13;
constexpr double away_height = 10;

// The city's escort flies in formation until it breaks away over the city.
constexpr Vec2 formation_start{48339, 1649};
constexpr double formation_break_x = 16819;
constexpr double formation_health = 20;
constexpr Spread formation_scatter_x{-50, 50};
constexpr Spread formation_scatter_y{-2, 2};
constexpr Spread break_away_y{400, 800};
constexpr double formation_gap = 300;  // pixels, beyond which it catches up
constexpr double catch_up = 3;         // pixels a frame above the player's speed

// Null while the world has no status display, so callers test the result before writing to it.
ModeReadings* display_of(World& world) {
  auto* display = world.first<StatusDisplay>(Kind::contrul_puy);
  return display ? &display->mode : nullptr;
}

}  // namespace

// own_jet keeps whatever air_select holds at this moment, and on_room_end gives exactly that back.
OperationRunner::OperationRunner(const Spawn& spawn)
    : Instance(spawn), operation(battle_rules(game).operation), own_jet(game.state<Fleet>().air_select) {
  visible = false;
  start_delay.start(first_tick);
}

// An operation that flies a jet of its own leaves the player's choice as it found it.
void OperationRunner::on_room_end() {
  if (battle_rules(game).forced_jet) game.state<Fleet>().air_select = own_jet;
}

void OperationRunner::on_step() {
  if (!ticking || inactive(game)) return;
  const PlayerAircraft* jet = player_jet(world);
  if (!jet) return;
  steer_tanker();
  const BattleState& battle = battle_state(game);
  if (battle.tekup != FlightState::airborne) return;
  drain_fuel();
  if (!escorts_started) start_escorts();
  if (operation == reactor_operation) {
    watch_radar(*jet);
    fly_reactor_escorts(*jet);
  } else if (operation == city_operation) {
    fly_formation(*jet);
  }
}

void OperationRunner::drain_fuel() {
  double& sokht = battle_state(game).sokht;
  // The clamp keeps the index inside the three-entry drain table: an operation of -1 uses row 0,
  // and 5 uses row 2.
  const auto row = static_cast<std::size_t>(std::clamp(operation, 0, 2));
  // The last drain may overshoot, so it is held at zero: 0.02 less 0.03 gives 0, not -0.01.
  if (sokht > lowest_fuel) sokht = std::max(0.0, sokht - operation_fuel_drain[row]);
}

// y grows downward, so high means a smaller y: at x 18000 a jet at y 1000 is seen, and one at y
// 1500 is not. red_h is written on every call, so it drops as soon as the jet descends.
void OperationRunner::watch_radar(const Instance& jet) {
  using namespace radar_zone;
  const bool high = jet.position.y < high_above_y;
  ModeReadings* shown = display_of(world);
  const bool seen = jet.position.x < seen_west_of && !upp && high;
  if (shown) shown->red_h = seen;
  if (seen && !cr2) {
    warning_timer.start(warning_delay);
    cr2 = true;
  }
  if (jet.position.x < sites_west_of && !upp && high) {
    if (cr2) {
      interceptor_timer.start(interceptor_delay);
      cr2 = false;
    }
    release_sites();
  }
  // Set after the checks above, so the step that crosses the line is still watched. Nothing here
  // clears it, so a jet that turns back east stays unseen.
  if (jet.position.x < passed_west_of) upp = true;
  if (jet.position.x < alert_west_of && !alm) {
    alert_timer.start(first_alert);
    alm = true;
  }
}

// Toward the target while the reactor stands, and home once it has gone.
void OperationRunner::steer_tanker() {
  if (operation != reactor_operation) return;
  const bool outbound = world.exists(Kind::oserak_raktor);
  for (Instance& tanker : world.each(Kind::air_747)) {
    // Taking the absolute value first lets this run every step: a plain negation would flip the
    // sprite back and forth.
    tanker.scale.x = outbound ? -std::abs(tanker.scale.x) : std::abs(tanker.scale.x);
    tanker.set_speed_x(outbound ? tanker_drift : -tanker_drift);
  }
}

void OperationRunner::count_alert() {
  // Restarted before the early returns, so the count goes on after a pause or a spell east of the
  // line. Such a spell hides the alarm but keeps the number reached.
  alert_timer.start(alert_period);
  const PlayerAircraft* jet = player_jet(world);
  ModeReadings* shown = display_of(world);
  if (!jet || !shown || inactive(game)) return;
  if (jet->position.x >= radar_zone::alert_west_of) {
    shown->alarm_show = false;
    return;
  }
  shown->alarm_show = true;
  // Stepping past the limit makes this a single event: the seventh alert stores 8, the next makes
  // 9, and the equality does not hold again.
  if (++shown->alarm_jet == radar_zone::alert_limit) {
    shown->alarm_jet = radar_zone::alert_limit + 1;
    release_sites();
  }
}

void OperationRunner::call_interceptor() {
  if (world.count(Kind::mig21_obj2) >= most_interceptors) return;
  world.spawn(Kind::mig21_obj2, {interceptor_x.draw(random), random.real(interceptor_highest_y)});
}

void OperationRunner::play_warning() {
  play_sfx(game, "up_speed_sound"_sound, warning_priority);
}

void OperationRunner::release_sites() {
  // Reaches the sites that exist at the time of the call.
  for (MissileSite& site : world.each<MissileSite>(Kind::s2_obj)) site.clear_to_launch();
}

// ---- Escorts ----

double OperationRunner::player_speed() const {
  // The floor of 1 keeps the escorts moving while the player's own speed is zero.
  return std::max(1.0, game.state<Loadout>().speed_p);
}

EscortJet& OperationRunner::escort(Vec2 at, Vec2 aim, int tag) {
  auto& jet = *world.spawn<EscortJet>(Kind::obj_airplane1, at);
  jet.tag = tag;
  jet.fly_to(aim, player_speed());
  return jet;
}

void OperationRunner::start_escorts() {
  escorts_started = true;
  if (operation == reactor_operation) {
    for (int tag = 1; const EscortStart& start : reactor_escorts) {
      escort(start.at, {0, start.aim_y.draw(random)}, tag++);
    }
  } else if (operation == city_operation) {
    escort(formation_start, formation_start + Vec2{-1000, 0}, 1).wear("f4_b1_sp"_sprite);
  }
}

// Only the lead drives the stages; the others keep the course they were last given. Once the lead
// is gone no jet matches the tag, so the stage stays where it was and the later events do not
// happen.
void OperationRunner::fly_reactor_escorts(const Instance& jet) {
  const double room_width = world.room_size().x;
  for (EscortJet& each : world.each<EscortJet>(Kind::obj_airplane1)) {
    if (each.tag != lead_tag) continue;
    const double x = each.position.x;
    switch (lead_stage) {
      case LeadStage::escorting: {
        // Negative when the lead is ahead, since the flight goes west: lead at 19000 and player at
        // 20000 give -1000, so it slows to 3. At +1000 it flies one faster than the player.
        const double gap = x - jet.position.x;
        each.cruise_speed = gap < -lead_leash  ? lead_waiting_speed
                            : gap > lead_leash ? player_speed() + 1
                                               : player_speed();
        if (x >= lead_split_x) break;
        for (EscortJet& other : world.each<EscortJet>(Kind::obj_airplane1)) {
          // One wingman heads for the east edge, the other climbs off a little to the east, and
          // the lead goes on alone.
          if (other.tag == 1) other.fly_to({room_width, away_height}, other.cruise_speed);
          if (other.tag == 2) other.fly_to({other.position.x + 400, 200}, other.cruise_speed);
        }
        each.fly_to({x - lead_dive_ahead, lead_dive_drop}, player_speed());
        each.frame = lead_dive_frame;
        lead_stage = LeadStage::diving;
        break;
      }
      case LeadStage::diving:
        // Down on the deck it runs on west at that height.
        if (each.there() || distance(each.position, each.aim) < lead_arrival)
          each.fly_to({0, lead_dive_drop}, each.cruise_speed);
        if (x < lead_bombing_x) lead_stage = LeadStage::bombing;
        break;
      case LeadStage::bombing:
        each.cruise_speed = lead_bombing_speed;
        // Ends the radar's watch for the player too, even if the player's jet is still east of the
        // zone's end.
        upp = true;
        // Rolled every step: the run from 8498 to 5075 takes about 285 steps at 12 pixels each, so
        // some three or four bombs fall. A null bomb skips the drop.
        if (random.chance(lead_bomb_chance)) {
          if (Bomb* bomb = get_bomb(world)) bomb->drop(each.position, each.velocity());
        }
        if (x < lead_turn_back_x) {
          turn_back_x = x;
          each.fly_to({x + lead_turn_first.x, lead_turn_first.y}, lead_bombing_speed);
          // Tags above the lead's keep these two out of the stage logic, so they simply fly west
          // at the speed set below.
          for (int wave = 0; wave < 2; ++wave) {
            escort(reactor_escorts[0].at, {0, reactor_escorts[0].aim_y.draw(random)}, lead_tag + 1 + wave)
                .wear("f14_b1_sp"_sprite);
          }
          for (EscortJet& late : world.each<EscortJet>(Kind::obj_airplane1)) {
            if (late.tag > lead_tag) late.cruise_speed = second_wave_speed;
          }
          lead_stage = LeadStage::turning_back;
        }
        break;
      case LeadStage::turning_back:
        // Fires 100 pixels short of the first aim: a turn begun at 5070 aims for 6270 and takes
        // its second leg from 6170.
        if (x >= turn_back_x + lead_turn_first.x - 100) {
          each.fly_to({x + lead_turn_second.x, lead_turn_second.y}, lead_bombing_speed);
          lead_stage = LeadStage::leaving;
        }
        break;
      case LeadStage::leaving:
        if (each.there() || distance(each.position, each.aim) < lead_arrival)
          each.fly_to({room_width, away_height}, lead_bombing_speed);
        break;
    }
  }
}

void OperationRunner::fly_formation(const Instance& jet) {
  for (EscortJet& each : world.each<EscortJet>(Kind::obj_airplane1)) {
    if (broke_away) continue;
    if (each.position.x < formation_break_x) {
      broke_away = true;
      // The health is set only here, as the jet leaves the formation; broke_away then stops any
      // further steering.
      each.joon = formation_health;
      each.fly_to({world.room_size().x, break_away_y.draw(random)}, player_speed() + catch_up);
      continue;
    }
    // Drawn afresh every step, so the jet wavers around the player instead of sitting at a fixed
    // offset.
    const Vec2 scatter{formation_scatter_x.draw(random), formation_scatter_y.draw(random)};
    const double gap = distance(each.position, jet.position);
    each.fly_to(jet.position + scatter, player_speed() + (gap > formation_gap ? catch_up : 0));
  }
}

void register_operation_runner(Registry& registry) {
  registry.add<OperationRunner>(Kind::manage_level);
}

}  // namespace parvaz
