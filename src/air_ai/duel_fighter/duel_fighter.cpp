/*
 * Flies a computer jet through the duel as a state machine: it waits, rolls, climbs and fights,
 * then returns, glides down and parks where it was created. The constructor draws the pilot's
 * personality and fixes the landing points from the spawn position; configure then lays side, jet
 * and skill over them. In on_step the search for hostiles comes before the state's method, which
 * sets heading and speed, and the sprite is turned to match last. Returning and descending can
 * alternate until a glide meets the runway. y grows downward, so a smaller y is higher.
 */
#include "air_ai/duel_fighter/duel_fighter.hpp"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/jet_catalog.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int shortest_takeoff_delay = 10;
constexpr int longest_takeoff_delay = 220;
constexpr int scale_period = 30;
constexpr int exhaust_period = 4;
constexpr int look_ahead_period = 4;

// Pixels, and pixels a frame.
constexpr double takeoff_speed_threshold = 10;
constexpr double landing_rollout_dist = 350;
constexpr double approach_dist = 1800;
constexpr double approach_alt = 450;
constexpr double room_inset = 20;
constexpr double approach_inset = 80;
constexpr double approach_reached = 250;
constexpr double touchdown_height = 60;
constexpr double touchdown_ahead = 15;
constexpr double touchdown_near = 25;
constexpr double overshoot = 100;
constexpr double parked_ahead = 4;
constexpr double climb_top_speed = 15;

// Degrees.
constexpr double glide_max_angle = 20;
constexpr double glide_max_rise = 25;
constexpr double lined_up = 50;
constexpr double return_lowest = -22;
constexpr double return_highest = 60;
constexpr double hazard_climb = 50;
constexpr double shallow_glide = 18;

// Pixels: a fighter that reaches the approach point misaligned flies out this far and turns in again.
constexpr double misaligned_near = 400;
constexpr double go_round_dist = 700;
constexpr double go_round_reached = 250;
constexpr double farthest_out = 600;  // beyond the room's ends

// The prefix is the side that uses the list, not the owner of what it holds: red_aa is the
// anti-air that a red fighter counts as hostile, while red_friends are its own side's bases. The
// spans that setup_team_refs stores point into these arrays, so they must outlive every fighter.
constexpr Kind red_aa[]{Kind::pae_top_terbar_blue, Kind::pae_mis_blue};
constexpr Kind blue_aa[]{Kind::pae_top_terbar_red};
constexpr Kind red_friends[]{Kind::red_home1, Kind::red_home2};
constexpr Kind blue_friends[]{Kind::blue_home1, Kind::blue_home2};

double drawn(Random& random, const Drawn& range) {
  return random.real(range.low, range.high);
}

// Whole where the range is.
int drawn_whole(Random& random, const Drawn& range) {
  return random.whole(static_cast<int>(range.low), static_cast<int>(range.high));
}

}  // namespace

std::string_view flight_state_name(AiFlightState state) {
  // Indexed by the enum's value, so the names must keep the order of AiFlightState; a state added
  // there needs its name here.
  static constexpr std::string_view names[]{"ON_RUNWAY", "ACCELERATING", "CLIMBING", "IN_COMBAT",
                                            "RETURNING", "DESCENDING",   "ROLLING",  "LANDED"};
  return names[static_cast<int>(state)];
}

int pick_tactic(Random& random, int archetype) {
  if (archetype < 0 || archetype >= archetype_count) return random.whole(1, tactic_count);
  return random.pick(archetype_row(archetype).tactics);
}

DuelFighter::DuelFighter(const Spawn& spawn)
    : Instance(spawn), TeamMember{Team::red}, skill(&difficulty_row(1)) {
  const Vec2 room = world.room_size();
  my_ai_id = random.whole(0, 10000);
  // A random start spreads the periodic work, so fighters created together mostly do their 4-frame
  // and 30-frame checks on different frames.
  ai_tick = random.whole(0, 1000);
  takeoff_delay = random.whole(shortest_takeoff_delay, longest_takeoff_delay);
  turn_speed = random.real(1.5, 2.5);

  start = position;
  start_direction = heading();
  // Lies back along the landing heading from the parking spot, which leaves 350 px to brake after
  // touching down.
  touchdown = start - polar(landing_rollout_dist, start_direction);
  ceiling_margin = std::clamp(0.12 * room.y, 150.0, 450.0) + random.whole(-40, 40);
  // Ends up 250 to 550 px lower than ceiling_margin; flatten_at_ceiling divides by that gap, so it
  // must not shrink to zero. A room 3000 px high gives a margin of 360, give or take 40, and a
  // zone 550 px below it.
  ceiling_zone = ceiling_margin + std::clamp(0.2 * room.y, 250.0, 550.0);
  approach.x = std::clamp(touchdown.x - approach_dist * cos_deg(start_direction), approach_inset,
                          room.x - approach_inset);
  // Near the room's end the run in is short: it starts lower, so that the glide still fits.
  const double run_in = std::abs(touchdown.x - approach.x);
  // A full run in of 1800 px would allow about 585 px of height, so the cap of 450 applies; a run
  // in cut to 1000 px allows about 325. The outer max keeps the point 80 px below the ceiling
  // margin in a low room.
  approach.y = std::max(touchdown.y - std::min(approach_alt, run_in * std::tan(radians(shallow_glide))),
                        ceiling_margin + approach_inset);

  pilot_archetype = random.whole(0, archetype_count - 1);
  const Archetype& row = archetype_row(pilot_archetype);
  // The max keeps the goal at least 120 px below ceiling_zone, so climb() hands over to combat
  // before the height where climbs are flattened.
  climb_altitude_goal =
      std::max(room.y - row.climb_below_floor + drawn_whole(random, row.climb_spread), ceiling_zone + 120);
  pilot_boldness = drawn(random, row.boldness);
  pilot_boost_eagerness = drawn(random, row.boost_eagerness);
  pilot_engage_offset = drawn_whole(random, row.engage_offset);
  pilot_missile_min_dist = drawn_whole(random, row.missile_min_dist);
  pilot_missile_max_dist = drawn_whole(random, row.missile_max_dist);
  personal_speed_offset = random.real(-1.5, 1.5);
  personal_turn_offset = random.real(-0.5, 0.5);
  pilot_missile_hesitate = random.whole(0, 25);
  pilot_accuracy_offset = random.whole(-4, 4);
  ai_tactic = pick_tactic(random, pilot_archetype);
  tactic_timer = random.whole(120, 240);
  opportunistic_bombing = random.whole(0, 99) < 15;
  last_direction = heading();

  if (const PlayerAircraft* jet = player_jet(world); jet && std::abs(jet->scale.x) > 0) {
    base_scale = std::abs(jet->scale.x);
  }
  scale = {base_scale, base_scale};
  sprite = jet_config_or_starter(0).flight_sprite;
  frame = 0;
  animation_speed = 0;
  // Prepares the references for red, the side it is created with. After configure makes it blue,
  // on_step sees that refs_team differs from team and sets them again.
  setup_team_refs();
  add_contact_rules();
}

void DuelFighter::configure(Team side, int jet_id, Label name, int difficulty, Support support) {
  team = side;
  set_heading(side == Team::red ? 0 : 180);
  target_dir = heading();
  last_direction = heading();
  pilot_name = std::move(name);
  support_type = support;
  ai_difficulty = std::clamp(difficulty, lowest_difficulty, highest_difficulty);
  if (side == Team::blue) {
    // Counts the blue fighters present now, so with two others this one gets slot 3. One that is
    // not configured yet is still red and is passed over.
    wingman_slot = 1;
    for (const DuelFighter& other : world.each<DuelFighter>(Kind::anim1air)) {
      if (&other != this && other.team == Team::blue) ++wingman_slot;
    }
  }
  // An unknown jet_id still gives a working fighter: the sprite comes from the fallback row and
  // the hit points from the default of 100, which also replaces a max_level of zero.
  const JetConfig* jet = jet_find_config(jet_id);
  sprite = (jet ? *jet : jet_config_or_starter(jet_id)).flight_sprite;
  has_multi_missile = jet_id >= 9;
  const int hit_points = jet ? jet->weapons[WeaponKey::joon].max_level : 0;
  max_joon = joon = hit_points > 0 ? hit_points : 100;
  skill = &difficulty_row(ai_difficulty);
}

void DuelFighter::setup_team_refs() {
  refs_team = team;
  const bool red = team == Team::red;
  own_base = red ? Kind::red_home2 : Kind::blue_home2;
  enemy_base = red ? Kind::blue_home1 : Kind::red_home1;
  enemy_aa = red ? std::span<const Kind>{red_aa} : std::span<const Kind>{blue_aa};
  friendly_bases = red ? std::span<const Kind>{red_friends} : std::span<const Kind>{blue_friends};
}

bool DuelFighter::aa_exists() const {
  return std::ranges::any_of(enemy_aa, [this](Kind kind) { return world.exists(kind); });
}

Instance* DuelFighter::aa_nearest() const {
  Instance* best = nullptr;
  double best_distance = 0;
  for (const Kind kind : enemy_aa) {
    for (Instance& site : world.each(kind)) {
      const double d = distance(position, site.position);
      if (!best || d < best_distance) {
        best = &site;
        best_distance = d;
      }
    }
  }
  return best;
}

// Full within 200 px of the player's jet, then falling in a straight line to 0 at 900 px: at 550
// px it is 1 - 350 / 700 = 0.5. With no player's jet it stays 1.
double DuelFighter::distance_gain() const {
  const PlayerAircraft* jet = player_jet(world);
  if (!jet) return 1;
  return std::clamp(1 - (distance(position, jet->position) - 200) / 700, 0.0, 1.0);
}

// How far `point` still lies ahead along the landing heading.
double DuelFighter::along_landing(Vec2 point) const {
  // Projects the offset onto the landing heading: positive while the point is ahead, negative once
  // it is passed. The vertical term is subtracted because angles grow upward and y downward.
  // Landing at 180, a fighter at x 900 has 400 px to go to a point at x 500.
  return cos_deg(start_direction) * (point.x - position.x) -
         sin_deg(start_direction) * (point.y - position.y);
}

// ---- One frame ----

void DuelFighter::on_step() {
  if (inactive(game)) return;  // frozen with the rest of the battle, velocity and all
  ++ai_tick;
  if (ai_tick % scale_period == 0) {
    if (const PlayerAircraft* jet = player_jet(world); jet && std::abs(jet->scale.x) > 0) {
      base_scale = std::abs(jet->scale.x);
    }
  }
  // Targets chosen for the old side may now be friendly, so they are dropped together with any
  // bombing run before check_ground_target looks again.
  if (refs_team != team) {
    setup_team_refs();
    ground_target = {};
    current_target = {};
    target_type = TargetType::none;
    is_bombing = false;
  }
  check_ground_target();
  nearest_hostile = find_nearest_hostile();
  check_mission_over();
  animate_manoeuvre();
  // Must be stored before run_state turns the fighter: control_speed takes the difference from the
  // new heading as this frame's turn.
  last_direction = heading();
  if (speed() > 1 && ai_tick % exhaust_period == 0 && world.exists(Kind::obj_fx_controller)) {
    fx_burst(game, Fx::exhaust, position);
  }
  if (joon > 0) run_state();
  fly_crippled();
  orient();
}

void DuelFighter::on_end_step() {
  if (inactive(game)) return;
  // The other states are left unclamped because fly_home may aim up to 600 px beyond the room's
  // ends to turn in again.
  if (ai_flight_state != AiFlightState::in_combat && ai_flight_state != AiFlightState::climbing) return;
  const Vec2 room = world.room_size();
  position = {std::clamp(position.x, room_inset, room.x - room_inset),
              std::clamp(position.y, room_inset, room.y - room_inset)};
}

// The player's jet is hostile to red only. Opposing fighters count while they have joon left, and
// a standing enemy base or anti-air site is enough to go on fighting. Climbing is included, so a
// fighter can turn home before it has reached its combat height.
void DuelFighter::check_mission_over() {
  if (joon <= 0 ||
      (ai_flight_state != AiFlightState::in_combat && ai_flight_state != AiFlightState::climbing)) {
    return;
  }
  bool hostile_air = team == Team::red && player_jet(world);
  for (const DuelFighter& other : world.each<DuelFighter>(Kind::anim1air)) {
    hostile_air = hostile_air || (other.team != team && other.joon > 0);
  }
  const bool hostile_base = world.exists(enemy_base) || aa_exists();
  if (hostile_air || hostile_base) return;
  log_info("[duel] RETURNING: team={} pilot={} (no hostile air, no hostile base)",
           team == Team::red ? "red" : "blue", my_ai_id);
  ai_flight_state = AiFlightState::returning;
}

void DuelFighter::run_state() {
  switch (ai_flight_state) {
    case AiFlightState::on_runway:
      if (takeoff_delay > 0) {
        --takeoff_delay;
      } else {
        ai_flight_state = AiFlightState::accelerating;
      }
      set_speed(0);
      break;
    case AiFlightState::accelerating: take_off_roll(); break;
    case AiFlightState::climbing: climb(); break;
    case AiFlightState::in_combat: fight(); break;
    case AiFlightState::returning: fly_home(); break;
    case AiFlightState::descending: glide_down(); break;
    case AiFlightState::rolling: roll_out(); break;
    case AiFlightState::landed:
      // Repeated each frame: it closes the last few pixels that roll_out leaves and pins the
      // fighter to its spot.
      position = start;
      set_motion(start_direction, 0);
      frame = rest_frame();
      animation_speed = 0;
      break;
  }
}

// Speed grows by about 0.15 a frame, so reaching 10 takes about 67 frames.
void DuelFighter::take_off_roll() {
  set_speed(speed() + random.real(0.12, 0.18));
  position.x += speed() * cos_deg(heading());  // on top of the motion: the roll covers twice the ground
  if (speed() >= takeoff_speed_threshold) {
    ai_flight_state = AiFlightState::climbing;
    // The climb turns back over the runway: red, configured to face 0, heads for 120 to 150, and
    // blue, facing 180, for 30 to 60. climb() steers by this value until combat begins.
    target_dir = (team == Team::red ? 135 : 45) + random.whole(-15, 15);
  }
}

void DuelFighter::climb() {
  set_motion(angle_rotate(heading(), target_dir, random.real(1.3, 1.7)),
             std::min(speed() + 0.1, climb_top_speed));
  if (position.y < climb_altitude_goal) ai_flight_state = AiFlightState::in_combat;
}

void DuelFighter::fly_home() {
  is_boosting = false;
  const bool lined_up_now = std::abs(angle_difference(heading(), start_direction)) < lined_up;
  const Vec2 go_round_point{std::clamp(approach.x - go_round_dist * cos_deg(start_direction), -farthest_out,
                                       world.room_size().x + farthest_out),
                            approach.y};
  // The go-round starts within 400 px of the approach point and ends within 250 px of a point some
  // 700 px farther out. For a level landing the gap between the two circles keeps the end of one
  // go-round from starting the next at once.
  if (!going_round && !lined_up_now && distance(position, approach) < misaligned_near) going_round = true;
  if (going_round && distance(position, go_round_point) < go_round_reached) going_round = false;
  double aim = heading_to(position, going_round ? go_round_point : approach);
  // The result is kept for the three ticks between probes, so the climb away from a hazard does
  // not flicker.
  if (ai_tick % look_ahead_period == 0) {
    const Vec2 ahead = position + polar(std::clamp(speed() * 25, 400.0, 1200.0), heading());
    ret_hazard =
        world.on_segment(position, ahead, Kind::t2_obj) || world.on_segment(position, ahead, Kind::ko10_obj);
  }
  if (ret_hazard) aim = cos_deg(heading()) >= 0 ? hazard_climb : 180 - hazard_climb;
  // Splits the aim into a side and an elevation so that one pair of limits serves both directions.
  // An aim of 300 is 60 below level on the right and becomes 22 below; the hazard aim of 130 is 50
  // above level on the left and passes unchanged.
  const int side = cos_deg(aim) >= 0 ? 1 : -1;
  const double reference = side > 0 ? 0 : 180;
  const double elevation = std::clamp(angle_difference(aim, reference) * side, return_lowest, return_highest);
  aim = reference + elevation * side;
  set_motion(angle_rotate(heading(), aim, 3), std::clamp(speed() - 0.05, 8.0, 14.0));
  if (distance(position, approach) < approach_reached && lined_up_now) {
    going_round = false;
    ai_flight_state = AiFlightState::descending;
  }
}

void DuelFighter::glide_down() {
  const double along = along_landing(touchdown);
  const int side = cos_deg(start_direction) >= 0 ? 1 : -1;
  const double elevation =
      std::clamp(angle_difference(heading_to(position, touchdown), start_direction) * side, -glide_max_angle,
                 glide_max_rise);
  set_motion(angle_rotate(heading(), start_direction + elevation * side, 2),
             std::clamp(speed() - 0.06, 5.0, 12.0));
  // Being low is not enough: the fighter must also be at the touchdown point or past it. One that
  // arrives too high may go on sinking until it is 100 px beyond, and then flies the approach
  // again.
  if (position.y >= touchdown.y - touchdown_height &&
      (along <= touchdown_ahead || distance(position, touchdown) < touchdown_near)) {
    set_heading(start_direction);
    ai_flight_state = AiFlightState::rolling;
  } else if (along < -overshoot) {
    ai_flight_state = AiFlightState::returning;
  }
}

void DuelFighter::roll_out() {
  position.y = start.y;
  const double remaining = along_landing(start);
  // Braking follows the distance left: from 12 px a frame it begins at 300 px, where 300 * 0.04 =
  // 12. Within the last 10 px the floor of 0.4 takes over, so that it does not creep ever slower
  // toward the spot.
  set_motion(start_direction, std::max(0.4, std::min(speed(), remaining * 0.04)));
  if (remaining <= parked_ahead) ai_flight_state = AiFlightState::landed;
}

void DuelFighter::orient() {
  angle = heading();
  // Turned past vertical, the sprite would be upside down; the negative y scale rights it when it
  // faces left.
  scale = {base_scale, points_left(heading()) ? -base_scale : base_scale};
}

// ---- The match's questions ----

int online_alive_count(World& world, Team team) {
  int alive = 0;
  for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
    if (fighter.team == team && fighter.joon > 0) ++alive;
  }
  return alive;
}

DuelFighter* online_pick_ally(World& world, Vec2 from) {
  DuelFighter* best = nullptr;
  for (DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
    if (fighter.team != Team::blue || fighter.joon <= 0) continue;
    // The strict comparison keeps the first one found when two are equally near.
    if (!best || distance(from, fighter.position) < distance(from, best->position)) best = &fighter;
  }
  return best;
}

}  // namespace parvaz
