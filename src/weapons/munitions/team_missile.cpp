/*
 * Flies the guided missile of the duel. It coasts from its launch until a timer turns the steering
 * on; then in each frame it gains speed, picks an aim point, bends that point by its flight style
 * and spiral, and turns toward it by a limited angle. The lock is kept between frames and chosen
 * anew only when it is empty, which evasion, a target outside the seeker's cone or a lost target
 * brings about. Both kinds share this class, and `is_plain_twin` switches between them.
 */
#include "weapons/munitions/team_missile.hpp"

#include "battle/actor_look.hpp"
#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/missile_inset.hpp"
#include "weapons/munitions/register_munitions.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int life_frames = 150;
constexpr int air_launch_delay = 20;
constexpr int ground_launch_delay = 8;

// Pixels a frame.
constexpr double ground_launch_speed = 10;
constexpr double top_speed = 32;
constexpr double acceleration = 0.6;
constexpr double slow_turner_speed = 20;

// Degrees a frame.
constexpr double usual_turn = 4.5;
constexpr double decoy_turn = 2;
constexpr double pull_up_turn = 8;
constexpr double close_turn = 1.5;
constexpr double slow_turn = 2;

// Pixels.
constexpr double decoy_range = 420;
constexpr double close_range = 250;
constexpr double weave_reach = 150;
constexpr double spiral_closing_range = 220;
constexpr double full_sound_range = 200;
constexpr double silent_range = 900;
constexpr double flame_length = 44;

constexpr double decoy_chance = 0.6;        // in each frame
constexpr double seeker_cone = 80;          // degrees to either side
constexpr double spiral_share = 0.35;       // of the distance to the aim point
constexpr double weave_milliseconds = 100;  // for each radian

constexpr Kind blue_targets[] = {Kind::palse_anime_obj, Kind::anim1air};
constexpr Kind red_targets[] = {Kind::palse_anime_obj, Kind::racket_hdaet_obj_Online_self, Kind::obj_airplane,
                                Kind::anim1air};
constexpr Kind plain_twin_targets[] = {Kind::palse_anime_obj, Kind::character_ract_obj, Kind::anim1air};

// The amount and the side are drawn apart, so the result is never near zero: 9 to 15 gives either
// 9 to 15 or -15 to -9.
double to_either_side(Random& random, double least, double most) {
  const double amount = random.real(least, most);
  return random.chance(0.5) ? amount : -amount;
}

}  // namespace

// Style, spiral and wobble are drawn once, so each missile keeps its own manner for its whole
// flight.
TeamMissile::TeamMissile(const Spawn& spawn, const TeamLaunch& launch)
    : Missile(spawn, launch.owner_team == Team::blue ? "guided_missile"_sprite : "red_team_missile"_sprite),
      TeamMember{launch.owner_team},
      spiral_speed(to_either_side(random, 9, 15)),
      flight_style(random.pick({FlightStyle::plain, FlightStyle::weaving, FlightStyle::slow_turner})),
      wobble_offset(random.real(360)),
      spiral_angle(random.real(360)),
      spiral_radius_max(random.real(120, 220)),
      aim_point(position) {
  // From a ground site it flies along the given direction at once, without gravity. Dropped from a
  // jet, it falls until `begin_steering` ends the gravity.
  if (launch.launch_dir) {
    set_motion(*launch.launch_dir, ground_launch_speed);
    face_motion();
    gravity = 0;
  } else {
    drop_from_jet();
  }
  activation.start(launch.launch_dir ? ground_launch_delay : air_launch_delay);
  // Life counts from the launch, not from the steering. Of 150 frames, 130 are left to steer after
  // a drop and 142 after a ground launch.
  life.start(life_frames);
  play_launch_sound(launch_loudness());
  if (is_plain_twin()) show_missile_inset(*this);

  on_contact(Kind::abrams_obj1, [this](Instance& vehicle) { wreck(vehicle); });
  end_on_flares(is_plain_twin() ? Kind::palse_anime_obj : Kind::palse_obj);
}

bool TeamMissile::is_plain_twin() const {
  return kind == Kind::racket_hdaet_obj_Online_self;
}

double TeamMissile::launch_loudness() const {
  const PlayerAircraft* jet = player_jet(world);
  if (!jet || is_plain_twin()) return 1;
  // Full loudness up to 200 pixels from the player's jet, none from 900 on. At 550 it is (900 -
  // 550) / 700 = 0.5.
  return clamp01((silent_range - distance(position, jet->position)) / (silent_range - full_sound_range));
}

void TeamMissile::begin_steering() {
  is_active = true;
  gravity = 0;
}

void TeamMissile::evade_lose_lock() {
  // It can be shaken off only once. From then on `fooled` makes `is_fair_game` refuse
  // `obj_airplane`, so the player's jet is not chosen again.
  if (std::exchange(fooled, true)) return;
  locked_target = {};
  set_heading(heading() + to_either_side(random, 30, 50));
  face_motion();
}

void TeamMissile::on_step() {
  leave_trail(team == Team::blue ? Fx::blue_missile_trail : Fx::red_missile_trail);
  // When the battle is inactive the plain twin stops at once, but the other flies on as long as it
  // has a lock or fair game.
  if (inactive(game) && (is_plain_twin() || !has_targets_left())) return set_speed(0);

  if (is_active) {
    // Evasion is looked at before the aim is taken, so a lock lost in this frame no longer steers
    // the missile.
    if (!is_plain_twin()) notice_evasion();
    if (speed() < top_speed) set_speed(speed() + acceleration);
    const Aim plain = take_aim();
    // The point is stored before weave and spiral, so the box that `draw` puts there marks the
    // target and does not swing about with the missile's path.
    aim_point = plain.point;
    const Aim aim = styled(plain);
    steer_toward(*this, is_plain_twin() ? aim.point : spiralled(aim.point), aim.turn);
  }
  face_motion();
}

void TeamMissile::on_destroy() {
  if (is_plain_twin()) hide_missile_inset(world);
  burst();
}

void TeamMissile::draw(Canvas& canvas) const {
  if (is_active) draw_motor_flame(canvas, flame_length);
  draw_inked(canvas, *this);
  if (is_active) draw_aim_box(canvas, aim_point, rgb(0xFF0000));
}

// ---- Targets ----

std::span<const Kind> TeamMissile::target_priority_list() const {
  if (is_plain_twin()) return plain_twin_targets;
  if (team == Team::blue) return blue_targets;
  return red_targets;
}

bool TeamMissile::is_fair_game(const Instance& target) const {
  // Only `obj_airplane` depends on `fooled`, and only `anim1air` on its team. The other kinds on
  // the lists are always fair.
  if (target.is(Kind::obj_airplane)) return !fooled;
  return !target.is(Kind::anim1air) || team_of(target) != team;
}

// Range plays no part here, so it may say yes while `choose_target` finds nothing in reach.
bool TeamMissile::has_targets_left() const {
  if (locked_target) return true;
  for (const Kind family : target_priority_list()) {
    for (const Instance& target : world.each(family)) {
      if (is_fair_game(target)) return true;
    }
  }
  return false;
}

// Aircraft are drawn by lot from those in range. Of any other kind one is drawn from all, and may be too far.
Instance* TeamMissile::choose_target() {
  const auto in_range = [this](const Instance& target) {
    return distance(position, target.position) < seeker_range;
  };
  for (const Kind family : target_priority_list()) {
    std::vector<Instance*> lots;
    for (Instance& target : world.each(family)) {
      if (is_fair_game(target) && (family != Kind::anim1air || in_range(target))) lots.push_back(&target);
    }
    if (lots.empty()) continue;
    // If the one drawn is too far, the family is passed over and the next is tried. Without a
    // lock, `take_aim` asks again in a later frame.
    if (Instance* drawn = random.pick(lots); in_range(*drawn)) return drawn;
  }
  return nullptr;
}

void TeamMissile::notice_evasion() {
  const PlayerAircraft* jet = player_jet(world);
  // Only a missile that is locked on the player's own jet reacts to its evasion.
  if (!jet || !jet->evade_on() || locked_target.get() != jet) return;
  if (distance(position, jet->position) < jet->evade_range()) evade_lose_lock();
}

// ---- Steering ----

TeamMissile::Aim TeamMissile::take_aim() {
  const Instance* flare = world.nearest(Kind::palse_anime_obj, position);
  // The lot is drawn in each frame, so a flare in range pulls for about 6 frames in 10 and the
  // usual aim holds for the rest. This comes first, ahead of even the pull-up.
  if (flare && distance(position, flare->position) <= decoy_range && random.chance(decoy_chance)) {
    return {flare->position, decoy_turn};
  }
  if (const std::optional<Vec2> above = pull_up_point()) return {*above, pull_up_turn};

  // A held lock is not tested for range again, so a target may draw away beyond `seeker_range` and
  // still be followed.
  if (!locked_target) locked_target = choose_target();
  if (locked_target) return aim_at_lock();
  const Instance* ground = world.first(Kind::t2_obj);
  return {ground ? ground->position : position + polar(100, heading()), usual_turn};
}

TeamMissile::Aim TeamMissile::aim_at_lock() {
  // The position is copied before the lock may be dropped, so this frame still has a point to aim
  // at. Heading 0 with the target at 100 degrees drops the lock; the next choice may pick the same
  // target again.
  const Vec2 target = locked_target->position;
  if (std::abs(angle_difference(heading_to(position, target), heading())) > seeker_cone) locked_target = {};
  // Within 250 pixels it turns by only 1.5 degrees a frame, so a sharp break at the last moment
  // can make it overshoot.
  return {target, distance(position, target) < close_range ? close_turn : usual_turn};
}

TeamMissile::Aim TeamMissile::styled(Aim aim) const {
  if (flight_style == FlightStyle::weaving) {
    // The sine takes radians, so one full swing lasts about 628 milliseconds and reaches 150
    // pixels to either side of the heading.
    const double phase = static_cast<double>(game.clock.milliseconds()) / weave_milliseconds + wobble_offset;
    aim.point += polar(std::sin(phase) * weave_reach, heading() + 90);
  }
  // This replaces whatever turn was chosen, even that of a pull-up: below a speed of 20, its 8
  // degrees become 2.
  if (flight_style == FlightStyle::slow_turner && speed() < slow_turner_speed) aim.turn = slow_turn;
  return aim;
}

// It moves the angle on at each call, so it must run once a frame. The offset shrinks to nothing
// at the target, or the missile would circle it: at 110 pixels it is 0.35 * 110 * 0.5, about 19,
// while at 1000 the radius limit holds.
Vec2 TeamMissile::spiralled(Vec2 point) {
  spiral_angle += spiral_speed;
  const double range = distance(position, point);
  const double offset =
      std::min(spiral_radius_max, spiral_share * range) * clamp01(range / spiral_closing_range);
  return point + polar(offset, spiral_angle);
}

TeamMissile& fire_team_missile(World& world, Vec2 from, const TeamLaunch& launch) {
  return world.create<TeamMissile>(Kind::racket_hdaet_obj_Online_anime, from, launch);
}

void register_team_missiles(Registry& registry) {
  // These launches serve missiles that are made by kind alone. The default one is red and drops
  // away like one from a jet.
  registry.add<TeamMissile>(Kind::racket_hdaet_obj_Online_anime, TeamLaunch{});
  registry.add<TeamMissile>(Kind::racket_hdaet_obj_Online_self, TeamLaunch{.owner_team = Team::blue});
}

}  // namespace parvaz
