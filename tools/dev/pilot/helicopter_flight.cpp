#include "dev/pilot/helicopter_flight.hpp"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter.hpp"

namespace parvaz {
namespace {

constexpr int lift_lever = 14;  // the top band
constexpr int idle_lever = 0;

// Pixels.
constexpr double cruise_clearance = 680;  // above the land ahead: beyond the riflemen's sight
constexpr double highest_cruise = 260;    // y; above it the displays hide what is below
constexpr double look_ahead = 700;
constexpr double dive_start = 1800;      // px from the target, at most
constexpr double pull_out_height = 230;  // above the target
constexpr double pull_out_range = 640;   // beyond the riflemen's sight
constexpr double run_in_room = 1950;     // from the target, before it turns for another run
constexpr double rocket_drop = 0.13;     // of the range: what a rocket sinks on its way
constexpr double over_the_pad = 12;
constexpr double safe_touchdown = 160;  // px above the ground
constexpr double edge_margin = 350;     // of the room, where it turns at the latest
constexpr double reach_margin = 30;
constexpr int patience_runs = 3;
constexpr double boarding_height = 30;  // above a target that is taken, where it flies in
constexpr double land_look_ahead = 300;
constexpr double land_clearance = 150;
constexpr double escort_passed = 300;  // west of a rifleman, where a transport is beyond his sight
constexpr double bullet_speed = 80;    // px a frame
constexpr double highest_wait = 70;    // y, just below where the stick turns it over the top
constexpr double wait_beat = 1500;     // either side of the pad

// Degrees.
constexpr double aligned = 4;
constexpr double fine_aim = 1.5;  // at one man
constexpr double pitch_per_pixel = 0.12;
constexpr double most_pitch = 32;

constexpr int rocket_gap = 24;        // frames between rockets
constexpr int wait_after_guns = 600;  // frames
constexpr int settle_frames = 40;     // on the pad, before it lifts off again
constexpr int lever_patience = 8;     // frames
constexpr double heal_below = 0.6;    // of full health: below 0.4 it cannot hold its height
constexpr int gun_reserve = 2;
constexpr double bomb_pull = 0.3;   // px a frame, each frame
constexpr double bomb_window = 30;  // px either side of the target's middle
constexpr double missile_range = 900;
constexpr double bomb_turn = 500;
constexpr int most_bomb_passes = 3;  // over a target, before it goes home to re-arm instead
constexpr double rocket_range = 860;
constexpr double flare_warning = 30;  // frames

constexpr double careless_height = 220;  // above the ground, where anyone sees it
constexpr double careless_firing_chance = 1.0 / 120;

double level_of(Way way) {
  return way == Way::east ? 0 : 180;
}

// Pitched up by `pitch` degrees while flying `way`.
double pitched(Way way, double pitch) {
  return way == Way::east ? pitch : 180 - pitch;
}

}  // namespace

void HelicopterFlight::think(const Helicopter& helicopter) {
  survey.look(helicopter);
  ++since_rocket;
  if (!helicopter.up_hil) {
    on_pad(helicopter);
  } else {
    on_pad_frames = 0;
    in_the_air(helicopter);
  }
  hands.commit();
}

void HelicopterFlight::on_pad(const Helicopter& helicopter) {
  const World& world = game.world;
  homeward = false;
  leg = Leg::out;
  bomb_passes = 0;
  // While the truck is out, or once the battle is over, the lever stays down. A landing while the last target
  // was still burning out won nothing, and only another landing can.
  ++on_pad_frames;
  const bool resupplied = world.exists(Kind::homan_mohamat_hil);
  const bool settled = on_pad_frames < settle_frames;
  if (resupplied || settled || world.exists(Kind::win_obj1)) {
    set_lever(idle_lever);
    return;
  }
  way = way_to(helicopter.position.x, survey.width() / 2);
  set_lever(lift_lever);
  hands.point_stick(level_of(way));
}

void HelicopterFlight::in_the_air(const Helicopter& helicopter) {
  set_lever(lift_lever);
  if (!careless && survey.incoming() && survey.incoming()->frames_away < flare_warning)
    hands.tap(CockpitButton::flare);
  // Whatever it wants of the pad, the guns that drive by are over it: it waits until they have gone, and a
  // while longer, for a column keeps coming; but not once nothing that counts is left.
  since_passing_gun = passing_gun() ? 0 : since_passing_gun + 1;
  const bool waiting = since_passing_gun < wait_after_guns && battle_state(game).no_anim > 0;
  homeward = !waiting && (homeward || wants_the_pad(helicopter));
  if (homeward) {
    if (const Foe* guard = pad_guard()) return hands.point_stick(attack(helicopter, *guard));
    return hands.point_stick(go_home(helicopter));
  }
  if (careless) return hands.point_stick(wander(helicopter));
  if (waiting) return hands.point_stick(wait_above_guns(helicopter));
  const Foe* target = next_target(helicopter);
  if (!target) {
    homeward = true;
    return hands.point_stick(go_home(helicopter));
  }
  hands.point_stick(attack(helicopter, *target));
}

// A gun that rides on a vehicle driving by, and fires at a helicopter from further than its rockets fly.
const Foe* HelicopterFlight::passing_gun() const {
  for (const Foe& foe : survey.foes()) {
    if (foe.row->helicopter_reach > rocket_range && foe.moves()) return &foe;
  }
  return nullptr;
}

// As high as it flies, above the reach of the guns that drive by, to and fro over the pad until they have
// gone. A turn costs it height, so it turns seldom.
double HelicopterFlight::wait_above_guns(const Helicopter& helicopter) {
  const Instance* pad = game.world.first(Kind::frod_hil);
  const double home = pad ? pad->position.x : survey.width() / 2;
  if (helicopter.position.x > home + wait_beat) way = Way::west;
  if (helicopter.position.x < home - wait_beat) way = Way::east;
  return towards_height(helicopter, way, highest_wait);
}

bool HelicopterFlight::wants_the_pad(const Helicopter& helicopter) const {
  if (!game.world.exists(Kind::frod_hil)) return false;
  return battle_state(game).no_anim <= 0 || (!next_target(helicopter) && !passing_gun()) ||
         helicopter.health_share() < heal_below;
}

// A finger that went down while the controls did not answer has not taken hold of the lever: it comes up and
// tries again.
void HelicopterFlight::set_lever(int position) {
  if (battle_state(game).speed_p_h == position) {
    lever_tries = 0;
  } else if (++lever_tries > lever_patience) {
    lever_tries = 0;
    return;
  }
  hands.move_lever(position);
}

// A rifleman who would see an escorted transport as it passes over him, at the height where it is now: the
// one that the transports meet first. Only the gun is spent on him.
const Foe* HelicopterFlight::escort_threat() const {
  if (game.state<Loadout>().number_terbar <= gun_reserve) return nullptr;
  const Foe* first = nullptr;
  for (const Foe& foe : survey.foes()) {
    if (is_escort_threat(foe) && (!first || foe.position.x > first->position.x)) first = &foe;
  }
  return first;
}

bool HelicopterFlight::is_escort_threat(const Foe& foe) const {
  if (foe.row->kind != Kind::irag_soljer1) return false;
  for (const Instance& escort : game.world.each(Kind::bell214_hell)) {
    const bool to_come = escort.position.x > std::max(0.0, foe.position.x - escort_passed);
    if (to_come && foe.box.top - escort.box().bottom < foe.reach + reach_margin) return true;
  }
  return false;
}

// The counted target nearest along the room, a taken one only once it is the last; before it, a rifleman who
// would see the run at it, and before them all, whoever threatens the transports that it escorts.
// While a gun that drives by is in the field, it strikes at nothing: on a run it would come within that gun's
// reach, and the gun will soon be gone.
const Foe* HelicopterFlight::next_target(const Helicopter& helicopter) const {
  if (const Foe* threat = escort_threat()) return threat;
  if (passing_gun()) return nullptr;
  const Foe* best = nullptr;
  int counted = 0;
  for (const Foe& foe : survey.foes()) counted += foe.row->role == FoeRole::target;
  for (const Foe& foe : survey.foes()) {
    if (foe.row->role != FoeRole::target || (foe.row->boarded && counted > 1) || !can_hurt(foe) ||
        !in_the_field(foe))
      continue;
    if (!best ||
        std::abs(foe.position.x - helicopter.position.x) < std::abs(best->position.x - helicopter.position.x))
      best = &foe;
  }
  if (const Foe* guard = guard_of(best)) return guard;
  return best;
}

// What has driven or walked off the end of the field is beyond a run, and will soon count as gone.
bool HelicopterFlight::in_the_field(const Foe& foe) const {
  return foe.position.x > edge_margin / 2 && foe.position.x < survey.width() - edge_margin / 2;
}

// A rifleman near enough to the target to see the helicopter on its run, if the gun can still take him.
const Foe* HelicopterFlight::guard_of(const Foe* target) const {
  return target ? rifleman_near(target->position.x) : nullptr;
}

// A rifleman near enough to the pad to see the helicopter come down on it.
const Foe* HelicopterFlight::pad_guard() const {
  const Instance* pad = game.world.first(Kind::frod_hil);
  return pad ? rifleman_near(pad->position.x) : nullptr;
}

// The rifleman nearest to `x` who would see a helicopter dive or come down there, if the gun can still take
// him.
const Foe* HelicopterFlight::rifleman_near(double x) const {
  if (game.state<Loadout>().number_terbar <= gun_reserve) return nullptr;
  const Foe* nearest = nullptr;
  for (const Foe& foe : survey.foes()) {
    if (foe.row->kind != Kind::irag_soljer1 || !in_the_field(foe)) continue;
    const double apart = std::abs(foe.position.x - x);
    if (apart < pull_out_range + foe.reach && (!nearest || apart < std::abs(nearest->position.x - x)))
      nearest = &foe;
  }
  return nearest;
}

double HelicopterFlight::attack(const Helicopter& helicopter, const Foe& target) {
  const Vec2 at = helicopter.position;
  const Vec2 aim = target.box.centre();
  const double range = std::abs(aim.x - at.x);
  const Way toward = way_to(at.x, aim.x);
  if (target.row->boarded) return heading_to(at, aim - Vec2{0, boarding_height});

  if (target.identity != attacked) {
    attacked = target.identity;
    aborted_runs = 0;
    if (leg == Leg::diving) leg = Leg::pulling_out;
  }
  const double height = aim.y - at.y;
  const double bearing_down = std::atan2(height, std::max(1.0, range)) * 180 / std::numbers::pi;
  const Loadout& loadout = game.state<Loadout>();
  if (loadout.number_racket1 <= 0 && !gun_tells(target)) return bomb_run(helicopter, target);
  switch (leg) {
    case Leg::out:
      way = toward;
      // Too close for a dive, it flies off to come round again.
      if (range < dive_start) leg = bearing_down <= most_pitch - 2 ? Leg::diving : Leg::pulling_out;
      if (leg == Leg::pulling_out) way = opposite(toward);
      return towards_height(helicopter, way, cruise_height(at.x, way));
    case Leg::diving: {
      // A run that the riflemen keep breaking off is pressed home in the end.
      const bool threatened = aborted_runs < patience_runs && in_reach(helicopter);
      if (threatened) ++aborted_runs;
      if (height < pull_out_height || range < pull_out_range || toward != way || threatened ||
          land_ahead(helicopter)) {
        leg = Leg::pulling_out;
        way = opposite(toward);
        return pitched(way, most_pitch);
      }
      // Bullets fly straight, where rockets sink.
      const bool gun_only = target.row->kind == Kind::irag_soljer1;
      const Vec2 lead =
          gun_only ? aim + target.velocity * (range / bullet_speed) : aim - Vec2{0, rocket_drop * range};
      const double heading = heading_to(at, lead);
      if (gun_only) {
        if (std::abs(angle_difference(heading, helicopter.heading())) <= fine_aim) hands.hold_gun();
      } else {
        fire(helicopter, target, heading);
      }
      return heading;
    }
    case Leg::pulling_out: {
      const double room_left = way == Way::east ? survey.width() - at.x : at.x;
      if (range > run_in_room || room_left < edge_margin) leg = Leg::out;
      return towards_height(helicopter, way, cruise_height(at.x, way));
    }
  }
  return level_of(way);
}

// Once the nose bears on the target: a rocket now and then, the gun between, and a guided missile when one is
// ready.
void HelicopterFlight::fire(const Helicopter& helicopter, const Foe& target, double bearing) {
  if (std::abs(angle_difference(bearing, helicopter.heading())) > aligned) return;
  const Loadout& loadout = game.state<Loadout>();
  const double range = distance(helicopter.position, target.box.centre());
  if (target.row->frailty.missile > 0 && loadout.number_hdraket > 0) hands.tap(CockpitButton::homing);
  if (gun_tells(target)) hands.hold_gun();
  if (loadout.number_racket1 > 0 && range < rocket_range && since_rocket >= rocket_gap &&
      hands.tap(CockpitButton::rocket)) {
    since_rocket = 0;
  }
}

// Whether the land or a mountain just ahead rises to near its height, as it does on a dive at a target beyond
// it.
bool HelicopterFlight::land_ahead(const Helicopter& helicopter) const {
  for (double step = 0; step <= land_look_ahead; step += 50) {
    const double x = std::clamp(helicopter.position.x + step * static_cast<int>(way), 0.0, survey.width());
    if (survey.skyline_at(x) - helicopter.position.y < land_clearance) return true;
  }
  return false;
}

// Whether anything that fires at it could reach it where it is.
bool HelicopterFlight::in_reach(const Helicopter& helicopter) const {
  for (const Foe& foe : survey.foes()) {
    if (foe.helicopter_reach > 0 &&
        distance(foe.box.centre(), helicopter.position) < foe.helicopter_reach + reach_margin)
      return true;
  }
  return false;
}

// With what is left on board.
bool HelicopterFlight::can_hurt(const Foe& target) const {
  const Loadout& loadout = game.state<Loadout>();
  const Frailty& frailty = target.row->frailty;
  return target.row->boarded || gun_tells(target) || (loadout.number_racket1 > 0 && frailty.rocket > 0) ||
         (loadout.number_hdraket > 0 && (frailty.missile > 0 || frailty.rocket > 0)) ||
         (loadout.number_bomb1 > 0 && frailty.bomb > 0 && bomb_passes < most_bomb_passes);
}

bool HelicopterFlight::gun_tells(const Foe& target) const {
  return target.row->frailty.bullet > 0 && game.state<Loadout>().number_terbar > gun_reserve;
}

// With nothing left to fire, it flies over the target at its height and lets a bomb fall where it will land
// on it, or sends a guided missile that finds its own way.
double HelicopterFlight::bomb_run(const Helicopter& helicopter, const Foe& target) {
  const Loadout& loadout = game.state<Loadout>();
  const Vec2 at = helicopter.position;
  const Vec2 aim = target.box.centre();
  if (loadout.number_hdraket > 0 && std::abs(aim.x - at.x) < missile_range) hands.tap(CockpitButton::homing);
  const double fall = std::max(0.0, target.position.y - at.y);
  const double lands_at = at.x + helicopter.speed_x() * std::sqrt(2 * fall / bomb_pull);
  if (loadout.number_bomb1 > 0 && target.row->frailty.bomb > 0 && std::abs(lands_at - aim.x) < bomb_window &&
      std::abs(helicopter.speed_y()) < 1.5) {
    hands.tap(CockpitButton::bomb);
  }
  // Past it by a turn's length, it comes round for another pass.
  const double ahead = (aim.x - at.x) * static_cast<int>(way);
  if (ahead < -bomb_turn) {
    way = opposite(way);
    ++bomb_passes;
  }
  return towards_height(helicopter, way, cruise_height(at.x, way));
}

// Over the pad at a safe height, then down with the lever idle and the nose level.
double HelicopterFlight::go_home(const Helicopter& helicopter) {
  const Instance* pad = game.world.first(Kind::frod_hil);
  if (!pad) return level_of(way);
  const double to_go = pad->position.x - helicopter.position.x;
  if (std::abs(to_go) <= over_the_pad) {
    set_lever(idle_lever);
    return helicopter.faces_left() ? 180 : 0;
  }
  way = to_go < 0 ? Way::west : Way::east;
  // Sinking with its damage, it keeps the nose level, so that it stands wherever it comes down.
  if (game.world.gap_to(helicopter, Kind::t2_obj) < safe_touchdown) return level_of(way);
  return towards_height(helicopter, way, cruise_height(helicopter.position.x, way));
}

// The length of the room and back at one height, the trigger pulled at random.
double HelicopterFlight::wander(const Helicopter& helicopter) {
  const double x = helicopter.position.x;
  if (x > survey.width() - 400) way = Way::west;
  if (x < 400) way = Way::east;
  hands.hold_gun();
  for (const CockpitButton button : {CockpitButton::rocket, CockpitButton::homing, CockpitButton::bomb}) {
    if (careless->chance(careless_firing_chance)) hands.tap(button);
  }
  return towards_height(helicopter, way, survey.surface_at(x) - careless_height);
}

// Above the highest land or obstacle just ahead.
double HelicopterFlight::cruise_height(double x, Way ahead) const {
  double highest = survey.skyline_at(x);
  for (double step = 100; step <= look_ahead; step += 100) {
    highest = std::min(
        highest, survey.skyline_at(std::clamp(x + step * static_cast<int>(ahead), 0.0, survey.width())));
  }
  return std::max(highest_cruise, std::min(highest - cruise_clearance, Helicopter::lift_off_height - 60));
}

double HelicopterFlight::towards_height(const Helicopter& helicopter, Way ahead, double y) const {
  return pitched(ahead, std::clamp((helicopter.position.y - y) * pitch_per_pixel, -most_pitch, most_pitch));
}

}  // namespace parvaz
