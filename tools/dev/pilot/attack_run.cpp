#include "dev/pilot/attack_run.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

namespace parvaz {
namespace {

// Pixels. It fires from no further than a player could see.
constexpr double usual_range = 800;
constexpr double stand_off_range = 1250;
constexpr double dogfight_shot_range = 560;  // from further, a fighter turns out of the way
constexpr double beyond_gun_line = 420;      // a fighter that comes at the jet down its gun line is met there
constexpr double head_on_angle = 25;         // degrees between its way and the line to the jet
constexpr double shortest_range = 260;
constexpr double blast_clearance = 240;  // from where a shot would bring a fighter down, to the jet by then
constexpr double range_kept = 150;       // a dive that has begun goes on this much beyond its range
constexpr double overhead = 130;         // nearer than this, and flying away, the pass has failed
constexpr double edge_margin = 220;      // it turns before the room's end turns it
constexpr double bomb_tolerance = 14;
constexpr double room_to_fight = 350;  // below the ceiling, where it meets a fighter
constexpr double dive_margin = 150;    // within the firing range: the most height above a target for a run

constexpr int shortest_burst = 10;  // after so many rounds it breaks off rather than fly into the guns

// Above the target. Bullets want a flat dive, or the ground takes them first.
constexpr double run_height(Delivery delivery) {
  return delivery == Delivery::burst ? 280 : delivery == Delivery::dropped ? 300 : 560;
}

ShotFlight flight_of(const WeaponRow& weapon, const Survey& survey, double jet_speed) {
  using Convoy = ConvoyRocketFlight;
  if (weapon.button == CockpitButton::rocket && survey.against_convoy()) {
    return {.start_speed = jet_speed,
            .acceleration = Convoy::acceleration,
            .top_speed = Convoy::top_speed,
            .sinkings = Convoy::sinkings};
  }
  return {.start_speed = weapon.acceleration == 0 ? weapon.muzzle_speed : jet_speed,
          .acceleration = weapon.acceleration};
}

}  // namespace

double ShotFlight::frames_to(double range) const {
  if (acceleration == 0) return range / start_speed;
  const double frames_to_top = (top_speed - start_speed) / acceleration;
  const double range_to_top = (start_speed + acceleration * frames_to_top / 2) * frames_to_top;
  if (range > range_to_top) return frames_to_top + (range - range_to_top) / top_speed;
  return (std::sqrt(start_speed * start_speed + 2 * acceleration * range) - start_speed) / acceleration;
}

// Frame by frame, the last one perhaps in part.
double ShotFlight::sunk_after(double frames, double sinking) const {
  double speed = std::max(1.0, start_speed), falling = 0, sunk = 0;
  for (int frame = 1; frame <= static_cast<int>(std::ceil(frames)); ++frame) {
    if (speed < top_speed) {
      falling *= (speed + acceleration) / speed;
      speed += acceleration;
    }
    falling += sinking;
    sunk += falling * std::min(1.0, frames - frame + 1);
  }
  return sunk;
}

// Within `tolerance` of as many of the ways that it sinks as can be, and of those the closest together,
// nearest the middle of them all.
double ShotFlight::sunk_aimed_at(double frames, double tolerance) const {
  if (sinkings.empty()) return 0;
  std::vector<double> depths;
  for (const double sinking : sinkings) depths.push_back(sunk_after(frames, sinking));
  std::ranges::sort(depths);
  const double middle = (depths.front() + depths.back()) / 2;
  double best = depths.front();
  // The ways that it comes within the tolerance of, and its spread and its distance off the middle,
  // negated.
  std::tuple<std::size_t, double, double> best_worth{0, 0, 0};
  for (std::size_t first = 0; first < depths.size(); ++first) {
    for (std::size_t last = first; last < depths.size() && depths[last] - depths[first] <= 2 * tolerance;
         ++last) {
      const double aimed = (depths[first] + depths[last]) / 2;
      const std::tuple worth{last - first + 1, depths[first] - depths[last], -std::abs(aimed - middle)};
      if (worth > best_worth) std::tie(best, best_worth) = std::pair{aimed, worth};
    }
  }
  return best;
}

double AttackRun::fly(const PlayerAircraft& jet) {
  const Foe& foe = *survey.find(strike.target);
  const double course = line_up(jet, foe);
  if (drawing_off) return course;
  dived = foe.row->role != FoeRole::fighter && strike.weapon->delivery != Delivery::dropped;
  switch (strike.weapon->delivery) {
    case Delivery::burst:
    case Delivery::aimed: return shoot(jet, foe).value_or(course);
    case Delivery::dropped: release_bomb(jet, foe); break;
    case Delivery::homing: launch_missiles(jet, foe); break;
  }
  return course;
}

double AttackRun::line_up(const PlayerAircraft& jet, const Foe& foe) {
  const Airmanship airmanship{jet, survey};
  const double x = jet.position.x;
  const double target_x = foe.position.x + strike.offset;
  const Way toward = way_to(x, target_x);
  if (foe.row->role == FoeRole::fighter) {
    if (airmanship.is_rammed_by(foe)) return *airmanship.clear_of_rammers();
    // It will come by itself, so there is no need to meet it over the enemy's guns.
    const bool guns_ahead =
        survey.is_defended({x + static_cast<int>(toward) * dogfight_shot_range, foe.position.y});
    const bool waits = guns_ahead && distance(jet.position, foe.position) > stand_off_range;
    // Nor does it follow one up to the top of the sky, where it has no room to turn and a fighter that comes
    // back from beyond the field dives on it: it waits below for it.
    return airmanship.cruise(waits ? opposite(toward) : toward,
                             std::max(foe.position.y, survey.ceiling() + room_to_fight));
  }

  const double apart = std::abs(target_x - x);
  const Way flown = jet.heads_left() ? Way::west : Way::east;
  const bool at_edge = drawing_off == Way::west ? x < edge_margin : x > survey.width() - edge_margin;
  if (apart >= run_in(foe) || (drawing_off && at_edge)) {
    drawing_off.reset();
    lined_up = true;
  } else if (!drawing_off && !diving && (!lined_up || (flown != toward && apart < overhead))) {
    drawing_off = lined_up ? flown : opposite(toward);
  }
  // Near the target it keeps low enough for a dive or a launch to come within range, though the target's own
  // guns reach that high.
  const bool near = apart < run_in(foe) + stand_off_range;
  const double highest = near && strike.weapon->delivery != Delivery::dropped
                             ? foe.position.y - (firing_range(foe) - dive_margin)
                             : -std::numeric_limits<double>::infinity();
  return airmanship.cruise(drawing_off.value_or(toward), foe.position.y - run_height(strike.weapon->delivery),
                           highest);
}

// The least distance along the ground from which a run begins.
double AttackRun::run_in(const Foe& foe) const {
  constexpr double shortest_run = 520;
  constexpr double closed_in_diving = 250;
  return strike.weapon->delivery == Delivery::dropped ? shortest_run : firing_range(foe) - closed_in_diving;
}

// A fighter that comes straight at the jet is on the line of a shot from before its own gun bears.
bool AttackRun::comes_head_on(const PlayerAircraft& jet, const Foe& foe) const {
  if (foe.row->gun_line == 0 || !foe.moves()) return false;
  const double way = heading_to({}, foe.velocity);
  return std::abs(angle_difference(way, heading_to(foe.position, jet.position))) < head_on_angle;
}

double AttackRun::firing_range(const PlayerAircraft& jet, const Foe& foe) const {
  if (foe.row->role == FoeRole::fighter) {
    return comes_head_on(jet, foe) ? foe.row->gun_line + beyond_gun_line : dogfight_shot_range;
  }
  return firing_range(foe);
}

double AttackRun::firing_range(const Foe& foe) const {
  return survey.is_defended(foe.position - Vec2{0, usual_range / 2}) ? stand_off_range : usual_range;
}

Vec2 AttackRun::point_of_aim(const PlayerAircraft& jet, const Foe& foe) const {
  const bool at_foot = foe.row->rockets_pass && strike.weapon->delivery == Delivery::aimed;
  const Vec2 spot = at_foot ? Vec2{0, foe.box.bottom - foe.position.y} : foe.box.centre() - foe.position;
  const ShotFlight flight = flight_of(*strike.weapon, survey, jet.speed());
  constexpr int longest_flight = 150;  // frames
  // A fighter that turns after the jet turns after it as it leaves the line once the shot is away.
  const std::vector<Vec2> jet_course =
      turns_off_after_shot(jet, foe) ? broken_off_course(jet, foe, longest_flight) : std::vector<Vec2>{};
  // The frame at which the shot would first reach where the target is by then.
  const auto to_spare = [&](double frames) {
    return frames - flight.frames_to(distance(jet.position, survey.foresee(foe, frames, jet_course) + spot));
  };
  double frames = 0, spare = to_spare(0);
  while (spare < 0 && frames < longest_flight) {
    const double earlier = spare;
    spare = to_spare(++frames);
    if (spare >= 0) frames -= spare / (spare - earlier);
  }
  return survey.foresee(foe, frames, jet_course) + spot -
         Vec2{0, flight.sunk_aimed_at(frames, foe.box.height() / 2)};
}

// Gives the heading to the point of aim while there is a shot to be had.
std::optional<double> AttackRun::shoot(const PlayerAircraft& jet, const Foe& foe) {
  const Vec2 aim = point_of_aim(jet, foe);
  const double range = distance(jet.position, aim);
  const double heading = heading_to(jet.position, aim);
  const bool in_the_air = foe.row->role == FoeRole::fighter;
  const double flight_frames = flight_of(*strike.weapon, survey, jet.speed()).frames_to(range);
  // Once it has fired down the line of a fighter that turns after it, it keeps its nose there for a second
  // shot, within three frames of the first while the nose bears, and no third: two shots, which sink each its
  // own way, are the salvo. Then, or as soon as the nose no longer bears, it turns off that line, the way
  // that the aim foresaw, and holds that way until the last shot has flown.
  constexpr int salvo_frames = 3;
  constexpr int salvo_shots = 2;
  const int now = survey.frame();
  if (turning_off()) {
    const bool bears = std::abs(angle_difference(heading, jet.heading())) <= jet.turn_rate();
    if (shots_in_salvo >= salvo_shots || now - shot_at > salvo_frames || !bears) {
      diving = false;
      return Airmanship{jet, survey}.kept_clear(turned_off_heading);
    }
  }
  // A fighter that falls close ahead leaves its blast where the jet is about to fly: the jet holds its fire
  // and leaves the fighter's line, to meet it again from further off. But a jet nearly as fast as its rocket
  // would follow it into that blast from any range, so it fires where turning off the line at once takes it
  // clear, and turns off it: once for each flight, the salvo's second shot going with the first.
  bool breaks_after_shot = false;
  if (in_the_air && strike.weapon->delivery == Delivery::aimed) {
    if (distance(aim, jet.position + jet.velocity() * flight_frames) < blast_clearance) {
      breaks_after_shot = (now >= breaking_off_until || turning_off()) && follows_own_rocket(jet, foe) &&
                          distance(aim, broken_off(jet, foe, flight_frames)) >= blast_clearance;
      if (!breaks_after_shot) {
        diving = false;
        return off_the_line(jet, foe);
      }
    }
  }
  const bool in_range = range < firing_range(jet, foe) + (diving ? range_kept : 0) &&
                        (in_the_air || range > shortest_range) && !Airmanship{jet, survey}.is_rammed_by(foe);
  diving = in_range && survey.has_line_of_fire(jet.position, aim, foe, strike.weapon->delivery) &&
           Airmanship{jet, survey}.is_clear(heading);
  if (!diving) return std::nullopt;
  // The nose turns before the weapon fires. A shot that goes where the nose pointed as it was fired, though,
  // waits until the nose bears on the target, from afar within the target's own height.
  const double bears_within =
      strike.weapon->delivery == Delivery::aimed && in_the_air
          ? std::min(jet.turn_rate(), std::atan2(foe.box.height() / 2, range) * 180 / std::numbers::pi)
          : jet.turn_rate();
  if (std::abs(angle_difference(heading, jet.heading())) <= bears_within) {
    const int fired = rounds_fired;
    pull_trigger();
    if (rounds_fired > fired && turns_off_after_shot(jet, foe)) {
      shots_in_salvo = turning_off() ? shots_in_salvo + 1 : 1;
      turning_off_until = now + static_cast<int>(flight_frames);
      turned_off_heading = off_the_line(jet, foe);
      shot_at = now;
    }
    if (breaks_after_shot && rounds_fired > fired) {
      breaking_off_until = now + static_cast<int>(flight_frames);
    }
    // One that comes down its gun line gets shot after shot until it is down or past.
    if (strike.rounds == 0 && comes_head_on(jet, foe)) strike.rounds = 1;
  }
  if (rounds_fired >= shortest_burst && !in_the_air && survey.is_defended(jet.position)) strike.rounds = 0;
  return heading;
}

// Square to the line from the jet to `foe`, on the side that the jet turns to the sooner, unless that climbs
// toward the top of the sky, where it has no room to turn.
double AttackRun::off_the_line(const PlayerAircraft& jet, const Foe& foe) const {
  constexpr double steep = 0.5;  // the sine of a climb
  const double bearing = heading_to(jet.position, foe.position);
  const double left = wrap_degrees(bearing + 90), right = wrap_degrees(bearing - 90);
  const auto turn = [&](double heading) { return std::abs(angle_difference(heading, jet.heading())); };
  const auto cornered = [&](double heading) {
    return sin_deg(heading) > steep && jet.position.y < survey.ceiling() + room_to_fight;
  };
  const Airmanship airmanship{jet, survey};
  const bool left_first = cornered(right) || (!cornered(left) && turn(left) < turn(right));
  const double sooner = left_first ? left : right;
  return airmanship.is_clear(sooner) ? sooner : airmanship.kept_clear(sooner == left ? right : left);
}

// Whether a rocket fired at `foe` coming head-on from as far as the jet fires would meet it within the
// blast's clearance of the jet flying on: then holding fire until the shot is clear would never let it fire.
// The fighter comes on as it chases, gathering speed.
bool AttackRun::follows_own_rocket(const PlayerAircraft& jet, const Foe& foe) const {
  constexpr int longest_flight = 150;  // frames
  const ShotFlight flight = flight_of(*strike.weapon, survey, jet.speed());
  // Along the line from the jet to the fighter: the frames by which the rocket is not yet there, and how far
  // it is ahead of the jet by then.
  ChasingFighter fighter{{foe.row->gun_line + beyond_gun_line, 0}, 180, length(foe.velocity), foe.row};
  double short_by = flight.frames_to(fighter.position.x), ahead = fighter.position.x;
  for (int frame = 1; frame <= longest_flight; ++frame) {
    const double jet_x = jet.speed() * frame;
    fighter.fly_after({jet_x, 0});
    const double short_now = flight.frames_to(fighter.position.x) - frame,
                 ahead_now = fighter.position.x - jet_x;
    if (short_now <= 0)
      return std::lerp(ahead, ahead_now, short_by / (short_by - short_now)) < blast_clearance;
    short_by = short_now;
    ahead = ahead_now;
  }
  return false;
}

// Where the jet is after `frames`, if it turns off the line to `foe` at once.
Vec2 AttackRun::broken_off(const PlayerAircraft& jet, const Foe& foe, double frames) const {
  const std::vector<Vec2> course = broken_off_course(jet, foe, frames);
  return course.empty() ? jet.position : course.back();
}

// Where it is frame by frame.
std::vector<Vec2> AttackRun::broken_off_course(const PlayerAircraft& jet, const Foe& foe,
                                               double frames) const {
  const double away = turning_off() ? turned_off_heading : off_the_line(jet, foe);
  std::vector<Vec2> course;
  Vec2 at = jet.position;
  double heading = jet.heading();
  for (int frame = 0; frame < frames; ++frame) {
    heading = angle_rotate(heading, away, jet.turn_rate());
    course.push_back(at += polar(jet.speed(), heading));
  }
  return course;
}

// A fighter that turns its nose after the jet and comes at it down its gun line.
bool AttackRun::turns_off_after_shot(const PlayerAircraft& jet, const Foe& foe) const {
  return strike.weapon->delivery == Delivery::aimed && foe.row->chase_turn > 0 && comes_head_on(jet, foe);
}

void AttackRun::release_bomb(const PlayerAircraft& jet, const Foe& foe) {
  const WeaponRow& weapon = *strike.weapon;
  const double forward = weapon.thrown_forward ? jet.speed() - 1 : 0;
  Vec2 velocity{jet.heads_left() ? -forward : forward, jet.speed_y()};
  Vec2 bomb = jet.position;
  int frames = 0;
  for (; bomb.y < std::min(foe.position.y, survey.surface_at(bomb.x)); ++frames) {
    velocity.y += weapon.gravity;
    bomb += velocity;
  }
  if (std::abs(bomb.x - survey.foresee(foe, frames).x - strike.offset) < bomb_tolerance) pull_trigger();
}

void AttackRun::launch_missiles(const PlayerAircraft& jet, const Foe& foe) {
  const bool faces_it = jet.heads_left() == (foe.position.x < jet.position.x);
  if (faces_it && distance(jet.position, foe.position) < stand_off_range &&
      survey.has_line_of_fire(jet.position, foe.box.centre(), foe, Delivery::homing)) {
    pull_trigger();
  }
}

void AttackRun::pull_trigger() {
  if (strike.weapon->delivery == Delivery::burst) {
    hands.hold_gun();
  } else if (!hands.tap(strike.weapon->button)) {
    return;
  }
  ++rounds_fired;
  --strike.rounds;
}

}  // namespace parvaz
