/*
 * Picks targets for a team's gun and fires flak shells or machine gun bullets at them. Each step
 * turns the gun to its target and now and then renews the choice, while the trigger of the base
 * class calls try_to_fire and next_delay on a clock of its own. The two sides meet in cur_target
 * and cur_is_bomb, which find_target sets together so that range, lead, spread and delay agree on
 * what is being shot at.
 */
#include "ground/air_defence/team_gun.hpp"

#include <limits>

#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/air_defence/guns.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/fire/flak_shell.hpp"
#include "ground/fire/interception.hpp"
#include "ground/fire/shots.hpp"
#include "ground/register_ground.hpp"

namespace parvaz {
namespace {

constexpr int scan_period = 8;  // frames
constexpr Spread flak_period{10, 20};
constexpr Spread flak_period_at_bombs{5, 10};
constexpr double bomb_priority = 0.8;  // factor on a bomb's distance
constexpr double bomb_spread = 0.15;   // of the error made at an aircraft
constexpr double flak_lead_speed = 50;

// Pixels.
constexpr double flak_bomb_range = 900;
constexpr double machine_gun_bomb_range = 700;
constexpr double sight_line_start = 20;

SpriteName picture_of(TeamGun::Type type, Team team) {
  if (type == TeamGun::Type::flak)
    return team == Team::blue ? "allied_flak_cannon"_sprite : "flak_cannon"_sprite;
  return team == Team::blue ? "allied_twin_gun"_sprite : "twin_gun"_sprite;
}

// An aircraft that is not a TeamFighter has no such state to ask for and counts as fighting.
bool is_in_the_fight(const Instance& aircraft) {
  const auto* fighter = dynamic_cast<const TeamFighter*>(&aircraft);
  return !fighter || fighter->in_the_fight();
}

}  // namespace

TeamGun::TeamGun(const Spawn& spawn, Type gun_type, Team side)
    : Turret(spawn, picture_of(gun_type, side)), TeamMember{side}, type(gun_type) {}

void TeamGun::on_step() {
  // The counter starts at zero, so the first step scans. After that a gun with a living target
  // scans every eighth step, and one without a target scans on every step.
  if (--frames_to_scan <= 0 || !cur_target) {
    find_target();
    frames_to_scan = scan_period;
  }
  if (cur_target) face(aim_from(position));
}

// The old target is dropped first, so a gun that finds nothing is left with none. The score only
// ranks candidates, while the range test uses the true distance. A bomb at 500 scores 400 and
// beats an aircraft at 450, but a machine gun refuses a bomb at 800 although it scores 640. On a
// tie the earlier candidate stays, and aircraft are considered before bombs.
void TeamGun::find_target() {
  cur_target = {};
  cur_is_bomb = false;
  double best_score = std::numeric_limits<double>::infinity();
  const auto consider = [&](Instance& candidate, bool is_bomb) {
    const double away = distance(position, candidate.position);
    const double score = away * (is_bomb ? bomb_priority : 1);
    if (away > (is_bomb ? bomb_range() : air_range()) || score >= best_score) return;
    if (side_of(candidate) == team || !sees(candidate)) return;
    best_score = score;
    cur_target = candidate;
    cur_is_bomb = is_bomb;
  };

  if (Instance* jet = world.first(Kind::obj_airplane)) consider(*jet, false);
  for (Instance& fighter : world.each(Kind::anim1air)) {
    // Flak also takes living fighters that are out of the fight; the machine gun leaves those
    // alone.
    if (joon_of(fighter) > 0 && (type == Type::flak || is_in_the_fight(fighter))) consider(fighter, false);
  }
  for (const Kind bombs : bomb_objects) {
    for (Instance& bomb : world.each(bombs)) consider(bomb, true);
  }
}

// Flak fires blind.
bool TeamGun::sees(const Instance& candidate) const {
  if (type == Type::flak) return true;
  // The line starts 20 pixels out toward the candidate, so ground touching only the pivot does not
  // block the view.
  const Vec2 from = position + polar(sight_line_start, heading_to(position, candidate.position));
  return !world.on_segment(from, candidate.position, Kind::t2_obj) &&
         !world.on_segment(from, candidate.position, Kind::ko10_obj);
}

double TeamGun::air_range() const {
  // The search uses the longest machine gun range, while try_to_fire draws one anew for each try.
  // A gun may therefore follow an aircraft without firing at it yet.
  if (type == Type::machine_gun) return machine_gun_range.high;
  return world.exists(Kind::manage_level) ? operation_flak_range : flak_range;
}

double TeamGun::bomb_range() const {
  return type == Type::flak ? flak_bomb_range : machine_gun_bomb_range;
}

// Needs a target, which both callers check beforehand. An aircraft is aimed at where it is now;
// only a bomb is led.
Vec2 TeamGun::aim_from(Vec2 point) const {
  if (!cur_is_bomb) return cur_target->position;
  return calc_aim(*cur_target.get(), point, type == Type::flak ? flak_lead_speed : machine_gun_bullet_speed);
}

// The target may have vanished since the last step, hence the test for null. Range is measured
// here from box to box, not between positions as in the search. discharge() waits until every test
// has passed, because it also starts the recoil picture.
void TeamGun::try_to_fire() {
  const Instance* target = cur_target.get();
  if (!target) return;
  const double range_for_aircraft = type == Type::flak ? air_range() : machine_gun_range.draw(random);
  if (gap_to(*target) >= (cur_is_bomb ? bomb_range() : range_for_aircraft)) return;
  if (type == Type::machine_gun) return fire_machine_gun(discharge());
  world.create<TeamShell>(Kind::tank_top_ter_1, discharge(), team, target, cur_is_bomb).depth = depth;
}

void TeamGun::fire_machine_gun(Vec2 muzzle) {
  Instance& bullet = world.create<TeamBullet>(Kind::ter1_red, muzzle, team);
  bullet.depth = depth - 1;
  // The aim is worked out again from the muzzle, where the bullet starts, and not from the pivot
  // used for turning.
  send_bullet(bullet, aim_from(muzzle), machine_gun_bullet_speed, cur_is_bomb ? bomb_spread : 1);
  play_gun_sound(game);
}

// Asked after every try, fired or not. A bomb as target halves the flak delay from 10 to 20 frames
// down to 5 to 10.
double TeamGun::next_delay() {
  if (type == Type::machine_gun) return rapid_fire.draw(random);
  return (cur_is_bomb ? flak_period_at_bombs : flak_period).draw_whole(random);
}

void register_team_guns(Registry& registry) {
  registry.add<TeamGun>(Kind::tank_top1_1_obj1_blue, TeamGun::Type::flak, Team::blue);
  registry.add<TeamGun>(Kind::tank_top1_1_obj1_red, TeamGun::Type::flak, Team::red);
  registry.add<TeamGun>(Kind::terbar1_red, TeamGun::Type::machine_gun, Team::red);
}

}  // namespace parvaz
