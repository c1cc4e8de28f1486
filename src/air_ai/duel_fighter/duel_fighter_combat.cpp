// Where a fighter points in combat, in layers: urgent manoeuvres first, then crates and the retreat, then the
// attack; a later layer that does not ask whether anything was urgent overrules the earlier ones.
#include <algorithm>
#include <cmath>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/team_missile.hpp"

namespace parvaz {
namespace {

constexpr int probe_period = 6;                 // frames
constexpr int flare_cooldown_frames = 20 * 60;  // 20 seconds
constexpr int boost_trail_period = 4;           // frames
constexpr double missile_break_range = 600;     // pixels
constexpr double base_threat_range = 1500;      // pixels from its own base
constexpr double base_defence_distance = 800;   // pixels from the hostile
constexpr double pointed_at_range = 800;        // pixels
constexpr double too_close = 150;               // pixels
constexpr double hard_pull_distance = 350;      // pixels
constexpr double crate_search_limit = 99999;    // pixels
// The player's engine rises as a fighter boosts away from a missile, and settles when a boost ends.
constexpr double evasion_engine_pitch = 1;
constexpr double boost_over_engine_pitch = 0.8;

// Gives the bearing from the other point to the fighter, which is the course straight away from
// it.
double heading_away(Vec2 from, Vec2 self) {
  return heading_to(from, self);
}

}  // namespace

// on_step stores the result before fight runs, so all layers of a frame react to the same hostile.
// The player's jet is a candidate for red only; null means no opponent in the air.
Instance* DuelFighter::find_nearest_hostile() {
  Instance* best = nullptr;
  double best_distance = 0;
  const auto consider = [&](Instance& candidate) {
    const double d = distance(position, candidate.position);
    if (!best || d < best_distance) {
      best = &candidate;
      best_distance = d;
    }
  };
  if (team == Team::red) {
    if (PlayerAircraft* jet = player_jet(world)) consider(*jet);
  }
  for (DuelFighter& other : world.each<DuelFighter>(Kind::anim1air)) {
    if (&other != this && other.team != team) consider(other);
  }
  return best;
}

// Several layers ask for a boost on every frame that their danger lasts. The refusal while one
// runs or cools down keeps those calls from prolonging it.
bool DuelFighter::start_boost(int frames) {
  if (is_boosting || boost_cooldown > 0) return false;
  is_boosting = true;
  boost_timer = frames;
  return true;
}

// One low stock is enough, while out_of_weapons needs all of its stocks empty. The limits are
// absolute: a fighter with 200 hit points still waits until 50.
bool DuelFighter::needs_supply() const {
  return joon <= 50 || total_ammo <= 20 || bomb_ammo <= 1 || rocket_ammo <= 2 || missile_ammo <= 1;
}

bool DuelFighter::out_of_weapons() const {
  return total_ammo <= 0 && rocket_ammo <= 0 && missile_ammo <= 0 && bomb_ammo <= 0 && cluster_ammo <= 0;
}

void DuelFighter::fight() {
  // Starts afresh each frame, so urgency does not carry over; a manoeuvre that lasts longer lives
  // in a timer such as avoid_timer or hit_run_disengage_timer.
  Frame frame;
  count_down_cooldowns();
  drop_flare_pairs();
  // A larger reaction_time means a later notice of a missile. The max keeps a row with 0 from
  // dividing by zero.
  if (ai_tick % std::max(1, skill->reaction_time) == 0) scan_missiles();
  evade_missile(frame);
  defend_home(frame);
  run_boost();
  apply_tactic(frame);
  if (ai_tick % probe_period == 0) probe_terrain(frame);
  const double floor = world.room_size().y;
  // Armed again on each frame that a probe result stands or the fighter is within 350 px of the
  // floor, so the escape outlasts the danger by 25 to 40 frames unless escape_terrain shortens it.
  if (danger_ground || danger_mountain || position.y > floor - 350) avoid_timer = random.whole(25, 40);
  escape_terrain(frame);
  react_to_hostile(frame);
  hit_and_run(frame);
  const bool steering_to_crate = steer_to_supply(frame);
  retreat(frame, steering_to_crate);
  if (!frame.urgent && !steering_to_crate) attack(frame);
  keep_clear_of_own_bases();
  drop_bombs();
  fire_gun();
  bias_altitude(frame);
  flatten_at_ceiling();
  // The layers only choose target_dir and turn_speed; the heading itself moves here, by at most
  // turn_speed degrees, so the last layer to write them decides.
  set_heading(angle_rotate(heading(), target_dir, turn_speed));
  control_speed(frame);
}

void DuelFighter::count_down_cooldowns() {
  // flare_burst_delay is absent because drop_flare_pairs counts it down itself; listing it here
  // would halve the pause between pairs.
  for (int* cooldown :
       {&flare_global_delay, &flare_cooldown, &boost_cooldown, &burst_delay, &rocket_cooldown,
        &missile_cooldown, &bomb_cooldown, &cluster_cooldown, &gbomb_cooldown, &salvo_cooldown}) {
    if (*cooldown > 0) --*cooldown;
  }
}

void DuelFighter::drop_flare_pairs() {
  if (!is_flaring) return;
  if (flare_burst_delay > 0) {
    --flare_burst_delay;
    return;
  }
  if (flare_burst_count <= 0 || flare_ammo <= 0) {
    is_flaring = false;
    return;
  }
  // Both flares fly backward at half speed and spread apart: at heading 0 the lower one leaves
  // down and to the left, the upper one up and to the left. The pair costs one unit of flare_ammo.
  for (const auto& [offset, turn] : {std::pair{10.0, -135.0}, std::pair{-10.0, 135.0}}) {
    if (Instance* flare = world.spawn(Kind::palse_anime_obj, position + Vec2{0, offset})) {
      flare->set_motion(heading() + turn, speed() / 2);
    }
  }
  --flare_ammo;
  --flare_burst_count;
  flare_burst_delay = random.whole(5, 15);
}

void DuelFighter::scan_missiles() {
  incoming_missile = {};
  Instance* best = nullptr;
  double best_distance = 0;
  // For red, the nearest missile of the first kind counts whatever it is chasing; a team missile
  // counts only when it comes from the other side and is locked on this fighter.
  if (team == Team::red) {
    best = world.nearest(Kind::racket_hdaet_obj_Online_self, position);
    if (best) best_distance = distance(position, best->position);
  }
  for (TeamMissile& missile : world.each<TeamMissile>(Kind::racket_hdaet_obj_Online_anime)) {
    if (missile.team == team || missile.locked_target.get() != this) continue;
    const double d = distance(position, missile.position);
    if (!best || d < best_distance) {
      best = &missile;
      best_distance = d;
    }
  }
  incoming_missile = best;
}

void DuelFighter::evade_missile(Frame& frame) {
  Instance* missile = incoming_missile.get();
  if (!missile || distance(position, missile->position) >= missile_break_range) return;
  frame.urgent = true;
  // Turns across the missile's path: one flying at 0 sends the fighter almost straight up, between
  // 85 and 95.
  target_dir = missile->heading() + random.real(85, 95);
  turn_speed = random.real(9, 11);
  if (!is_flaring && flare_ammo > 0 && flare_cooldown <= 0 && flare_global_delay <= 0) {
    is_flaring = true;
    flare_burst_count = random.whole(1, 2);
    flare_burst_delay = 0;
    flare_global_delay = flare_cooldown = flare_cooldown_frames;
  }
  // The pitch changes only on the frame that a boost really begins, not on each frame of the
  // evasion.
  if (start_boost(random.whole(55, 65))) {
    if (PlayerAircraft* jet = player_jet(world)) jet->retune_engine(evasion_engine_pitch);
  }
}

void DuelFighter::defend_home(Frame& frame) {
  if (frame.urgent || (team == Team::blue && support_type == Support::bomb)) return;
  const Instance* hostile = nearest_hostile.get();
  const Instance* home = world.first(own_base);
  if (!hostile || !home) return;
  // Steps in only while the hostile is within 1500 px of the base and the fighter is more than 800
  // px from it. Once closer, it leaves the steering to the ordinary attack.
  if (distance(hostile->position, home->position) >= base_threat_range ||
      distance(position, hostile->position) <= base_defence_distance) {
    return;
  }
  frame.urgent = true;
  target_dir = heading_to(position, hostile->position);
  turn_speed = random.real(9, 11);
  // Drawn anew each frame while the threat lasts, so eagerness sets how soon the boost comes.
  if (!is_boosting && boost_cooldown <= 0 && random.real() < pilot_boost_eagerness)
    start_boost(random.whole(85, 95));
}

void DuelFighter::run_boost() {
  if (!is_boosting) return;
  if (ai_tick % boost_trail_period == 0 && world.exists(Kind::obj_fx_controller)) {
    fx_burst(game, Fx::exhaust, position);
    game.particles.effect(Effect::cloud, position, effect_size::small, white, EffectLayer::above);
  }
  if (--boost_timer <= 0) {
    is_boosting = false;
    boost_cooldown = random.whole(280, 320);
    if (PlayerAircraft* jet = player_jet(world)) jet->retune_engine(boost_over_engine_pitch);
  }
}

void DuelFighter::apply_tactic(Frame& frame) {
  frame.tactic = ai_tactic;
  if (ai_tactic == mixed_tactic && ++tactic_timer > random.whole(160, 200)) {
    frame.tactic = pick_tactic(random, pilot_archetype);
    tactic_timer = 0;
  }
  const TacticRow& row = tactic_row(frame.tactic);
  frame.turn_rate = skill->turn_speed + row.turn_bonus;
  frame.lead_factor = skill->predict_factor * row.lead_factor;
  // engage_set replaces the base of 800 and its bonus together, while the pilot's offset is added
  // either way. A bonus of 200 with an offset of -50 gives 950 px.
  frame.engage_distance = row.engage_set.value_or(800 + row.engage_bonus) + pilot_engage_offset;
  frame.evade_angle = row.evade_angle.value_or(15);
  // A bolder pilot lets the hostile come nearer: 600 px at boldness 1.5 becomes 400.
  frame.flee_distance = row.flee_distance.value_or(0) / pilot_boldness;
  // An urgent layer has already chosen a faster turn, which must survive. frame.turn_rate is set
  // regardless, since probe_terrain needs it.
  if (!frame.urgent) turn_speed = frame.turn_rate + personal_turn_offset;
}

void DuelFighter::probe_terrain(const Frame& frame) {
  const double rate = std::max(0.02, radians(frame.turn_rate));
  // Looks 18 frames ahead plus the radius of the turn needed to get away. At 20 px a frame and 3
  // degrees a frame that is 360 + 382 = 742 px. The floor under the rate keeps a tiny one from
  // stretching the radius without end.
  const double reach = std::clamp(speed() * 18 + speed() / rate, 450.0, 1800.0);
  danger_ground = {};
  danger_mountain = {};
  for (const double side : {0.0, 30.0, -30.0}) {
    const Vec2 end = position + polar(reach, heading() + side);
    danger_ground = world.on_segment(position, end, Kind::t2_obj);
    danger_mountain = world.on_segment(position, end, Kind::ko10_obj);
    // Stops at the first ray that hits; otherwise the next ray, if clear, would overwrite the
    // handles with nothing.
    if (danger_ground || danger_mountain) return;
  }
}

void DuelFighter::escape_terrain(Frame& frame) {
  // Does not ask whether the frame is urgent, so terrain overrules missile evasion and home
  // defence.
  if (avoid_timer <= 0) return;
  --avoid_timer;
  const double floor = world.room_size().y;
  double hazard_distance = 99999;
  for (const Handle<>& danger : {danger_mountain, danger_ground}) {
    if (const Instance* hazard = danger.get()) {
      hazard_distance = std::min(hazard_distance, distance(position, hazard->position));
    }
  }
  const bool hard_pull = hazard_distance < hard_pull_distance || position.y > floor - 200;
  const double max_pitch = hard_pull ? 60 : 38;
  double escape = cos_deg(heading()) >= 0 ? max_pitch : 180 - max_pitch;
  const Instance* hazard = danger_mountain ? danger_mountain.get() : danger_ground.get();
  if (hazard) {
    // Adds a push away from the hazard to the climb. Flying right at a pitch of 38 with the hazard
    // level ahead, the sum points about 73 degrees up, and the cap brings it back to 48.
    const Vec2 v = polar(1, escape) + polar(0.6, heading_to(hazard->position, position));
    if (length(v) > 0.01) {
      escape = heading_to({}, v);
      const double climb = v.x >= 0 ? angle_difference(escape, 0) : angle_difference(180, escape);
      if (climb > max_pitch + 10) escape = v.x >= 0 ? max_pitch + 10 : 180 - (max_pitch + 10);
    }
  }
  // With nothing ahead and 700 px of height in hand, the escape ends within 6 frames.
  if (!danger_ground && !danger_mountain && position.y < floor - 700) avoid_timer = std::min(avoid_timer, 6);
  target_dir = escape;
  turn_speed = hard_pull ? random.real(11, 14) : random.real(8, 10);
  frame.urgent = true;
  if (hard_pull) start_boost(random.whole(40, 55));
}

void DuelFighter::react_to_hostile(Frame& frame) {
  const Instance* hostile = nearest_hostile.get();
  if (frame.urgent || !hostile) return;
  const double d = distance(position, hostile->position);
  if (frame.tactic == 2 && d < frame.flee_distance) {
    frame.urgent = true;
    target_dir = heading_away(hostile->position, position);
    turn_speed = random.real(7, 9);
  } else if (skill->breaks_when_targeted &&
             std::abs(angle_difference(hostile->heading(), heading_to(hostile->position, position))) <
                 frame.evade_angle &&
             d < pointed_at_range) {
    frame.urgent = true;
    target_dir = hostile->heading() + random.real(85, 95);
    turn_speed = random.real(8, 10);
  } else if (d < too_close) {
    frame.urgent = true;
    target_dir = heading_away(hostile->position, position);
    turn_speed = random.real(7, 9);
  }
}

void DuelFighter::hit_and_run(Frame& frame) {
  const Instance* hostile = nearest_hostile.get();
  if (pilot_archetype != hit_and_run_archetype || frame.urgent || !hostile) return;
  // The pause after a burst starts the timer, and the fighter turns away from the next frame on. A
  // more urgent layer returns above, so the count stands still meanwhile.
  if (hit_run_disengage_timer > 0) {
    --hit_run_disengage_timer;
    target_dir = heading_away(hostile->position, position) + random.whole(-30, 30);
    turn_speed = random.real(8, 10);
    frame.urgent = true;
    start_boost(random.whole(45, 60));
  } else if (!is_shooting && burst_delay > 0) {
    hit_run_disengage_timer = random.whole(50, 90);
  }
}

bool DuelFighter::steer_to_supply(Frame& frame) {
  target_item = {};
  const bool needy = needs_supply();
  Instance* claimed = my_claimed_supply.get();
  // Gives the crate back once stocks suffice, so that others can take it. If the crate is gone the
  // handle is empty, and a new search can start in the same frame.
  if (!claimed || !needy) {
    if (SupplyClaim* claim = claim_of(claimed); claim && claim->claimed_by.get_even_suspended() == this) {
      claim->claimed_by = {};
    }
    my_claimed_supply = {};
    claimed = nullptr;
  }
  if (!frame.urgent && needy && world.exists(Kind::obj_supply_drop)) {
    if (claimed) {
      target_item = claimed;
    } else {
      Instance* best = nullptr;
      double best_distance = crate_search_limit;
      for (Instance& crate : world.each(Kind::obj_supply_drop)) {
        const SupplyClaim* claim = claim_of(&crate);
        // A suspended holder still owns its crate, so the lookup includes suspended fighters; a
        // plain get could make the crate look free.
        const Instance* holder = claim ? claim->claimed_by.get_even_suspended() : nullptr;
        if (!claim || (holder && holder != this)) continue;
        const double d = distance(position, crate.position);
        if (d < best_distance) {
          best = &crate;
          best_distance = d;
        }
      }
      if (best) {
        claim_of(best)->claimed_by = Handle<>{*this};
        my_claimed_supply = best;
        target_item = best;
      }
    }
  }
  const Instance* item = target_item.get();
  if (frame.urgent || !item) return false;
  target_dir = heading_to(position, item->position);
  turn_speed = random.real(6, 8);
  is_retreating = false;
  return true;
}

void DuelFighter::retreat(Frame& frame, bool steering_to_crate) {
  // An urgent frame with empty stocks meets neither branch and leaves the flag as it was, so the
  // retreat resumes once the danger has passed.
  if (!frame.urgent && !steering_to_crate && out_of_weapons() && !world.exists(Kind::obj_supply_drop)) {
    is_retreating = true;
  } else if (steering_to_crate || !out_of_weapons()) {
    is_retreating = false;
  }
  const Instance* hostile = nearest_hostile.get();
  if (!is_retreating || frame.urgent || !hostile) return;
  frame.urgent = true;
  target_dir = heading_away(hostile->position, position);
  turn_speed = random.real(6, 8);
  if (!is_boosting && boost_cooldown <= 0 && random.real() < pilot_boost_eagerness)
    start_boost(random.whole(60, 80));
}

void DuelFighter::bias_altitude(const Frame& frame) {
  if (pilot_archetype != keeps_climbing_archetype || frame.urgent || position.y <= climb_altitude_goal + 300)
    return;
  const double climb = cos_deg(heading()) >= 0 ? 35 : 145;
  // Moves the aim 35% of the way toward a 35-degree climb: an aim of 0 becomes 12.25.
  target_dir -= angle_difference(target_dir, climb) * 0.35;
}

void DuelFighter::flatten_at_ceiling() {
  if (position.y >= ceiling_zone) return;
  // Runs from 0 at ceiling_zone to 1 at ceiling_margin and sets how far a climbing aim is bent
  // toward 10 degrees below level. Halfway, an aim of 90 with the nose to the right becomes 90 -
  // 100 * 0.5 = 40. Urgent aims are bent too.
  const double depth = std::clamp((ceiling_zone - position.y) / (ceiling_zone - ceiling_margin), 0.0, 1.0);
  const Vec2 wanted = polar(1, target_dir);
  if (wanted.y < -0.05) {
    const bool right = std::abs(wanted.x) > 0.2 ? wanted.x > 0 : cos_deg(heading()) >= 0;
    const double flat = right ? 350 : 190;
    target_dir -= angle_difference(target_dir, flat) * depth;
  }
  if (polar(1, heading()).y < -0.2) turn_speed = std::max(turn_speed, 3 + 5 * depth);
}

void DuelFighter::control_speed(const Frame& frame) {
  // Turning costs speed: 10 degrees in one frame takes off 0.35. The vertical term adds up to 0.15
  // in a dive and takes as much in a climb.
  const double bleed = 0.035 * std::abs(angle_difference(heading(), last_direction));
  const double vertical = -sin_deg(heading());
  double next = speed() + 0.15 * vertical - bleed;
  double cruise = game.state<Loadout>().speed_p + 2 + skill->speed_bonus + personal_speed_offset;
  if (frame.urgent) cruise += 2;
  if (is_boosting) cruise += 10;
  // The lower limit follows cruise, so a boost acts at once: raising cruise from 12 to 22 lifts
  // the minimum from 8.4 to 15.4.
  next = std::clamp(next, std::max(6.0, 0.7 * cruise), cruise + 10);
  // The namespace is spelled out because the landing point approach, a member, hides the function
  // of that name.
  if (std::abs(vertical) < 0.25) next = parvaz::approach(next, cruise, 0.35);
  set_speed(next);
}

}  // namespace parvaz
