#include "dev/pilot/self_defence.hpp"

#include "dev/pilot/airmanship.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace parvaz {
namespace {

// Frames.
constexpr int manoeuvre_rest = 600;  // from the end of a kulbit's window
constexpr int manoeuvre_onset = 9;   // from the lever's movement until missiles lose their lock
constexpr int lever_lag = 3;         // until the jet has seen the lever where the finger put it
constexpr int flare_burn = BurningFlare::shortest_burn;
constexpr double manoeuvre_warning = 30;
constexpr double flare_warning = 26;
constexpr double break_warning = 28;
constexpr double beam_warning = 120;
constexpr double vertical_beam_warning = 200;

// Pixels.
constexpr double manoeuvre_range = 600;
constexpr double flare_range = 380;
constexpr double too_close = 170;  // however slowly it closes
constexpr double break_range = 300;
constexpr double beam_range = 600;
constexpr double tail_range = 800;
// A rocket launched straight up homes for long, twice as fast as the jet, but it falls once it flies into
// the last stretch above the ground. The jet waits for it low down, and when it comes near, flies the way
// that it can least follow (`outturn`): the rocket, far less agile, passes, or follows it down too steeply
// to pull out.
constexpr double vertical_watch_range = 1500;
constexpr double room_to_turn = 600;  // from the end of the room

constexpr double beam_angle = 90;  // degrees off the missile's bearing
constexpr double stick_up = 80;    // degrees: a heading that holds the stick up, a little ahead

// Across the missile's path and a little away from it, so that the jet is not between it and the flares; not
// into the land, the ceiling or the end of the room, where it would be cornered.
double break_heading(const PlayerAircraft& jet, const Survey& survey, double bearing,
                     double break_angle = 110) {
  constexpr double break_length = 300;
  const auto cost = [&](double heading) {
    const Vec2 end = jet.position + polar(break_length, heading);
    const bool blocked = end.y < survey.ceiling() || end.y > survey.skyline_at(end.x) - break_length / 2 ||
                         end.x < break_length || end.x > survey.width() - break_length;
    return std::pair{blocked, std::abs(angle_difference(heading, jet.heading()))};
  };
  const double left = wrap_degrees(bearing + break_angle), right = wrap_degrees(bearing - break_angle);
  return Airmanship{jet, survey}.kept_clear(cost(left) < cost(right) ? left : right);
}

// `heading`, though no higher than the ceiling and not into the land.
double level_off(const PlayerAircraft& jet, const Survey& survey, double heading) {
  constexpr double ceiling_margin = 120;  // pixels
  if (sin_deg(heading) > 0 && jet.position.y < survey.ceiling() + ceiling_margin) {
    heading = cos_deg(heading) < 0 ? 180 : 0;
  }
  return Airmanship{jet, survey}.kept_clear(heading);
}

// Low over the land, as far as the guns allow, and round before the end of the room.
double on_the_deck(const PlayerAircraft& jet, const Survey& survey) {
  Way way = jet.heads_left() ? Way::west : Way::east;
  if (jet.position.x < room_to_turn) way = Way::east;
  if (jet.position.x > survey.width() - room_to_turn) way = Way::west;
  return Airmanship{jet, survey}.cruise(way, survey.skyline_at(jet.position.x));
}

// Behind a missile that has gone past, where it hardly turns.
double tail_heading(const PlayerAircraft& jet, const Survey& survey, const IncomingMissile& missile) {
  return level_off(jet, survey, wrap_degrees(missile.course + 180));
}

// Square to a round's line, away from it: it flies at where the jet was.
std::optional<double> dodge(const PlayerAircraft& jet, const Survey& survey) {
  const std::optional<IncomingRound>& round = survey.round();
  if (!round) return std::nullopt;
  const double square = wrap_degrees(round->course + (round->side >= 0 ? -90 : 90));
  return Airmanship{jet, survey}.kept_clear(square);
}

// ---- The way out from what is about to strike ----

// Pixels: the jet as a shot meets it, a body along its course, and a rocket.
constexpr double jet_half_length = 62;
constexpr double jet_half_width = 10;
constexpr double rocket_half_length = 29;
constexpr double touching = 28;        // between the middle lines of a rocket and the jet, with a margin
constexpr double round_touching = 24;  // between a round's path and the jet's middle line
constexpr double safe_passing = 160;   // what more is not worth a turn
constexpr double fall_worth = 60;      // a rocket that flies into the ground is as good as this much room
constexpr double cornered_cost = 150;
constexpr double outturn_range = 750;
constexpr double climbing_watch = 400;
constexpr double rocket_at_hand_range = 350;
constexpr double blast_watch = 320;
constexpr double gunner_watch = 150;       // beyond its line of fire
constexpr double gunner_watch_angle = 20;  // degrees off its nose
constexpr double edge_margin = 100;        // from the room's ends
constexpr double land_clearance = 75;      // the jet's half length, and a little
constexpr int outlook_frames = 60;
constexpr int blast_frames = 10;     // that a blast's zone may still last
constexpr double blast_margin = 30;  // pixels around a zone, within which the jet watches it

// Health, and what a point of it is worth in pixels of room from a rocket.
constexpr double round_harm = 7.5;
constexpr double blast_harm = 1.25;  // each frame in a zone
constexpr double lured_harm = 10;    // a missile spent on a flare close by
constexpr double health_worth = 20;
// A fighter's gun, as a player comes to know it: while it chases the jet and the jet lies along its nose, it
// fires now and then a round that flies at where the jet is then, scattered along the room.
constexpr double gun_spread = 0.09;     // across its line for each pixel along: the turn of its aim
constexpr double rounds_a_frame = 0.2;  // on its line, on average
constexpr double round_speed = 35;      // pixels a frame
constexpr double round_scatter = 200;   // pixels to either side along the room, at the most
constexpr int round_life = 30;          // frames

double point_to_segment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const double share = std::clamp(dot(point - from, along) / std::max(1e-9, dot(along, along)), 0.0, 1.0);
  return distance(point, from + along * share);
}

// Between two straight bodies, each given by its middle and half its length along its course.
double bodies_apart(Vec2 a, Vec2 a_half, Vec2 b, Vec2 b_half) {
  double apart = std::numeric_limits<double>::infinity();
  for (const double share : {-1.0, 0.0, 1.0}) {
    apart = std::min(apart, point_to_segment(b + b_half * share, a - a_half, a + a_half));
    apart = std::min(apart, point_to_segment(a + a_half * share, b - b_half, b + b_half));
  }
  return apart;
}

// Whether the jet, with its middle `at` and half its body `body` along its course, is in the blast's zone.
bool in_blast(const Rect& blast, Vec2 at, Vec2 body) {
  const Rect reach = blast.grown(jet_half_width);
  return reach.contains(at) || reach.contains(at + body) || reach.contains(at - body);
}

struct ChasingRocket {
  Vec2 position;
  double course = 0;
  double speed = 0;
  bool climbing = false;  // straight up, for as long as the jet can tell
  bool homing = false;    // one that a manoeuvre fools, and flares draw
  bool fallen = false;    // into the ground, or spent on a flare
};

// A round that a gunner would fire, and the share of all its rounds that fly as it does.
struct LikelyRound {
  Vec2 position;
  Vec2 velocity;
  double share = 0;
  int age = 0;
};

// What is about to strike the jet.
struct Danger {
  std::vector<ChasingRocket> rockets;
  std::vector<ChasingFighter> gunners;  // they fire along the nose while they chase
  std::vector<FlyingRound> rounds;
  std::vector<Rect> blasts;
  std::vector<BurningFlare> flares;
};

// A way out: the present heading held for some frames, then `heading`.
struct Evasion {
  int hold = 0;
  double heading = 0;
};

// A homing missile's frame: for the nearest flare that burns within its pull, else for the jet. One that
// meets the flare is spent there; 1 if its blast then catches the jet, else 0.
double homing_step(ChasingRocket& rocket, Vec2 jet, const std::vector<BurningFlare>& flares) {
  using Flight = HomingMissileFlight;
  constexpr double lure_blast = 100;  // pixels
  const BurningFlare* lure = nullptr;
  for (const BurningFlare& flare : flares) {
    const double apart = distance(flare.position, rocket.position);
    if (flare.frames_left > 0 && apart < Flight::flare_pull &&
        (!lure || apart < distance(lure->position, rocket.position)))
      lure = &flare;
  }
  const Vec2 aim = lure ? lure->position : jet;
  rocket.speed = std::min(rocket.speed + Flight::speed_growth, Flight::top_speed);
  rocket.course = angle_rotate(rocket.course, heading_to(rocket.position, aim), Flight::sharpest_turn);
  rocket.position += polar(rocket.speed, rocket.course);
  rocket.fallen = lure && distance(rocket.position, lure->position) < rocket.speed;
  return rocket.fallen && distance(lure->position, jet) < lure_blast ? 1 : 0;
}

// How well the jet fares if it flies `evasion`: the nearest that the rockets come, the better for each that
// it leads into the ground, and the worse for the health that rounds and blasts would cost and for being
// cornered; or, if a rocket strikes it or it flies into the land first, a large negative number that is the
// less so the later that comes.
double fare(const PlayerAircraft& jet, const Survey& survey, Danger danger, Evasion evasion) {
  using Flight = VerticalRocketFlight;
  constexpr double doom = -1000;
  const double falls_below = survey.height() - Flight::ground_band;
  Vec2 at = jet.position;
  double course = jet.heading();
  double nearest = safe_passing;
  double harm = 0;
  bool cornered = false;
  std::vector<bool> spent(danger.rounds.size());
  std::vector<LikelyRound> likely;
  for (int frame = 0; frame < outlook_frames; ++frame) {
    for (BurningFlare& flare : danger.flares) {
      flare.position += flare.velocity;
      --flare.frames_left;
    }
    for (ChasingRocket& rocket : danger.rockets) {
      if (rocket.fallen) continue;
      if (rocket.homing) {
        harm += lured_harm * homing_step(rocket, at, danger.flares);
        continue;
      }
      if (!rocket.climbing) {
        rocket.speed = std::min(rocket.speed + Flight::acceleration, Flight::top_speed);
        rocket.course += Flight::sharpest_turn * sin_deg(heading_to(rocket.position, at) - rocket.course);
      }
      rocket.position += polar(rocket.speed, rocket.course);
      rocket.fallen = rocket.position.y > falls_below;
    }
    course = angle_rotate(course, frame < evasion.hold ? jet.heading() : evasion.heading, jet.turn_rate());
    at += polar(jet.speed(), course);
    if (at.y > survey.skyline_at(at.x) - land_clearance) return doom + frame;
    // Above the ceiling or at the end of the room it is not lost, but cornered or seen.
    cornered =
        cornered || at.x < edge_margin || at.x > survey.width() - edge_margin || at.y < survey.ceiling();
    const Vec2 body = polar(jet_half_length, course);
    for (const ChasingRocket& rocket : danger.rockets) {
      if (rocket.fallen) continue;
      const double apart = bodies_apart(at, body, rocket.position, polar(rocket_half_length, rocket.course));
      if (apart < touching) return doom + frame;
      nearest = std::min(nearest, apart);
    }
    for (std::size_t index = 0; index < danger.rounds.size(); ++index) {
      FlyingRound& round = danger.rounds[index];
      const Vec2 half_step = round.velocity / 2;
      round.position += round.velocity;
      if (spent[index] || bodies_apart(at, body, round.position - half_step, half_step) >= round_touching)
        continue;
      spent[index] = true;
      harm += round_harm;
    }
    for (LikelyRound& round : likely) {
      round.position += round.velocity;
      if (round.share == 0 || ++round.age > round_life) continue;
      const Vec2 half_step = round.velocity / 2;
      if (bodies_apart(at, body, round.position - half_step, half_step) >= round_touching) continue;
      harm += round.share * round_harm;
      round.share = 0;
    }
    std::erase_if(likely,
                  [](const LikelyRound& round) { return round.share == 0 || round.age > round_life; });
    for (ChasingFighter& gunner : danger.gunners) {
      const bool chases = gunner.fly_after(at);
      const Vec2 to_jet = at - gunner.position;
      const Vec2 nose = polar(1, gunner.course);
      const double along = dot(to_jet, nose);
      const double across = std::abs(to_jet.x * nose.y - to_jet.y * nose.x);
      if (!chases || along <= 0 || along > gunner.row->gun_line ||
          across > jet_half_length / 2 + along * gun_spread)
        continue;
      for (const double scatter : {-2.0 / 3, 0.0, 2.0 / 3}) {
        const Vec2 aim = at + Vec2{scatter * round_scatter, 0};
        likely.push_back(
            {gunner.position, polar(round_speed, heading_to(gunner.position, aim)), rounds_a_frame / 3});
      }
    }
    for (const Rect& blast : danger.blasts) {
      if (frame < blast_frames && in_blast(blast, at, body)) harm += blast_harm;
    }
  }
  const auto fallen = static_cast<double>(std::ranges::count_if(danger.rockets, &ChasingRocket::fallen));
  return nearest + fall_worth * fallen - health_worth * harm - (cornered ? cornered_cost : 0);
}

// Whether the jet, flying on as it does, comes into the blast or close by it while it lasts. Close by, a turn
// that something else wants could carry it in.
bool flies_into(const PlayerAircraft& jet, const Rect& blast) {
  const Vec2 body = polar(jet_half_length, jet.heading());
  for (int frame = 0; frame <= blast_frames; ++frame) {
    if (in_blast(blast.grown(blast_margin), jet.position + jet.velocity() * frame, body)) return true;
  }
  return false;
}

struct WayOut {
  double heading = 0;
  bool flares = false;  // dropped now
};

// A rocket that homes at a bounded rate and does not tire is only shaken off by making it pass or fly into
// the ground, a blast only by leaving the place where it will be, and a fighter's gun only by leaving its
// line: of the ways out, the one that comes off best, rounds in the air counted too. So is a missile that a
// manoeuvre fools while none can (`homing`), and then also flares that draw it off, if the jet keeps clear of
// them: with `flares_ready`, those dropped now are weighed too. Nothing while no rocket, blast or fighter's
// line is near.
std::optional<WayOut> way_out(const PlayerAircraft& jet, const Survey& survey, bool homing,
                              bool flares_ready) {
  Danger danger{.rounds = survey.rounds(), .flares = survey.flares()};
  bool near = false;
  bool homing_near = false;
  for (const IncomingMissile& missile : survey.missiles()) {
    if (missile.vertical) {
      danger.rockets.push_back(
          {missile.position, missile.course, length(missile.velocity), missile.climbing});
      near = near || missile.range < (missile.climbing ? climbing_watch : outturn_range);
    } else if (homing && missile.evadable) {
      danger.rockets.push_back({.position = missile.position,
                                .course = missile.course,
                                .speed = length(missile.velocity),
                                .homing = true});
      homing_near = homing_near || missile.range < outturn_range || missile.frames_away < outlook_frames;
    }
  }
  near = near || homing_near;
  for (const Foe& foe : survey.foes()) {
    if (foe.row->gun_line == 0 || !foe.moves()) continue;
    danger.gunners.push_back({foe.position, heading_to({}, foe.velocity), length(foe.velocity), foe.row});
    const double off_nose =
        angle_difference(heading_to({}, foe.velocity), heading_to(foe.position, jet.position));
    near = near || (distance(foe.position, jet.position) < foe.row->gun_line + gunner_watch &&
                    std::abs(off_nose) < gunner_watch_angle);
  }
  for (const Rect& blast : survey.blasts()) {
    if (distance(blast.centre(), jet.position) > blast_watch) continue;
    danger.blasts.push_back(blast);
    near = near || flies_into(jet, blast);
  }
  if (!near) return std::nullopt;
  // A new flare, one of a pair, as it leaves the jet in the next frame: thrown up, slowly.
  constexpr double flare_throw = 2;  // pixels a frame
  constexpr double flare_cost = 15;  // what a drop must gain, in pixels of room
  Danger flared = danger;
  flared.flares.push_back({jet.position + jet.velocity(), polar(flare_throw, 90), flare_burn});
  constexpr int holds[]{0, 4, 8, 12, 16, 20};
  constexpr double heading_step = 15;  // degrees
  std::optional<Evasion> best;
  bool best_flared = false;
  double best_fare = 0;
  for (const bool drop : {false, true}) {
    if (drop && !(homing_near && flares_ready)) continue;
    for (const int hold : holds) {
      for (double heading = 0; heading < 360; heading += heading_step) {
        const Evasion evasion{hold, heading};
        // What is left for later may be too late: a way that waits must do better by a margin.
        constexpr double waiting_cost = 1;  // for each frame
        const double fared = fare(jet, survey, drop ? flared : danger, evasion) - waiting_cost * hold -
                             (drop ? flare_cost : 0);
        if (!best || fared > best_fare) {
          best = evasion;
          best_flared = drop;
          best_fare = fared;
        }
      }
    }
  }
  return WayOut{best->hold > 0 ? jet.heading() : best->heading, best_flared};
}

// The first to arrive of those that a manoeuvre fools, which need not be the first of all.
const IncomingMissile* first_evadable(const Survey& survey) {
  const IncomingMissile* first = nullptr;
  for (const IncomingMissile& missile : survey.missiles()) {
    if (missile.evadable && (!first || missile.frames_away < first->frames_away)) first = &missile;
  }
  return first;
}

}  // namespace

void SelfDefence::raise_lever() {
  // Lever positions: a surge is a rise of 4 or more within the frames watched, to 10 or above.
  constexpr int unnoticed_rise = 3;
  constexpr int below_surge = 9;
  const std::optional<int> at = hands.lever_position();
  if (!at) return hands.move_lever(lever_top_position);
  if (lever_frames == 0) lever_seen.fill(*at);
  lever_seen[lever_frames++ % lever_seen.size()] = *at;
  const bool after_slam = since_lever_moved < static_cast<int>(lever_seen.size());
  const int lowest = *std::ranges::min_element(lever_seen);
  const int gentle = std::max(lowest + unnoticed_rise, below_surge);
  hands.move_lever(after_slam ? lever_top_position : std::min(lever_top_position, std::max(*at, gentle)));
}

std::optional<double> SelfDefence::step(const PlayerAircraft& jet, const Survey& survey) {
  const std::optional<IncomingMissile>& missile = survey.incoming();
  const IncomingMissile* evadable = first_evadable(survey);
  ++since_lever_moved;
  ++since_flares;
  since_manoeuvre = jet.evade_on() ? 0 : since_manoeuvre + 1;
  const auto comes_within = [&](const IncomingMissile* shot, double frames, double range) {
    return shot && (shot->range < too_close || (shot->frames_away < frames && shot->range < range));
  };
  const auto arrives_within = [&](double frames, double range) {
    return comes_within(missile ? &*missile : nullptr, frames, range);
  };

  // Slamming the lever down with the stick up starts a kulbit: sooner over and sooner ready again than the
  // cobra that the lever alone starts, and flown from any attitude, where the jet does not rear from a steep
  // climb or dive.
  const bool rested = since_manoeuvre > manoeuvre_rest && since_lever_moved > 4 * manoeuvre_onset;
  // The lever answers a frame or two after the stick: the stick is held up from the frame before the slam
  // until the jet has seen the lever down.
  const bool wanted = rested && comes_within(evadable, manoeuvre_warning, manoeuvre_range);
  const bool slams = wanted && std::exchange(stick_held_up, false);
  stick_held_up = wanted && !slams;
  if (slams) since_lever_moved = 0;
  if (slams) {
    hands.move_lever(0);
  } else {
    raise_lever();
  }

  // Within `break_range` it breaks away from a missile however slowly that closes, for one may yet swing in.
  const bool near = missile && missile->range < break_range;
  if (stick_held_up || since_lever_moved <= lever_lag) return jet.heads_left() ? 180 - stick_up : stick_up;
  if (since_lever_moved <= manoeuvre_onset) return std::nullopt;
  // Once no manoeuvre can fool a homing missile in time, the way out weighs the flares against it.
  const bool unfooled = !rested && !jet.evade_on();
  const bool flares_ready = since_flares > flare_burn;
  const std::optional<WayOut> out = way_out(jet, survey, unfooled, flares_ready);
  const bool first_is_homing = missile && missile->evadable;
  const bool flares_wanted = (out && out->flares) ||
                             (!(unfooled && first_is_homing) && arrives_within(flare_warning, flare_range)) ||
                             (!unfooled && comes_within(evadable, flare_warning, flare_range));
  if (flares_ready && flares_wanted && hands.tap(CockpitButton::flare)) {
    since_flares = 0;
  }
  // A missile that a manoeuvre fools and that is at hand is broken away from, unless a rocket is nearer.
  const bool homing_at_hand =
      evadable && (evadable->range < break_range || comes_within(evadable, break_warning, manoeuvre_range));
  const bool rocket_at_hand = std::ranges::any_of(survey.missiles(), [](const IncomingMissile& shot) {
    return shot.vertical && !shot.climbing && shot.range < rocket_at_hand_range;
  });
  if (out && (unfooled || !homing_at_hand || rocket_at_hand)) return out->heading;
  if (homing_at_hand) return break_heading(jet, survey, evadable->bearing);
  if (!missile) return dodge(jet, survey);
  // One that no manoeuvre fools is faster than the jet but turns the slower the straighter it points at it.
  // So the jet flies square to its line of sight, which it cannot follow closely, and once it has gone past,
  // stays behind it, where it hardly turns at all.
  if (!missile->evadable) {
    // While it climbs it cannot turn: the jet keeps away from the sky above its launcher, where it comes out.
    constexpr double column_clearance = 900;
    if (missile->climbing && std::abs(missile->beside) < column_clearance) {
      const Way away = missile->beside > 0 ? Way::west : Way::east;
      return Airmanship{jet, survey}.kept_clear(heading_for_height(jet, away, jet.position.y));
    }
    if (missile->vertical && !missile->climbing) {
      return missile->range < vertical_watch_range ? std::optional{on_the_deck(jet, survey)}
                                                   : dodge(jet, survey);
    }
    // Once it has gone past it stays behind it until it is well away; but a rocket that still climbs is not
    // yet after the jet, and to fly down and away from it would take the jet to the guns on the ground.
    const bool behind = !missile->climbing && missile->closing < 0 && missile->range < tail_range;
    if (behind) return tail_heading(jet, survey, *missile);
    const bool at_hand = missile->range < beam_range ||
                         missile->frames_away < (missile->vertical ? vertical_beam_warning : beam_warning);
    return at_hand ? std::optional{break_heading(jet, survey, missile->bearing, beam_angle)}
                   : dodge(jet, survey);
  }
  if (!(near || arrives_within(break_warning, manoeuvre_range))) return dodge(jet, survey);
  return break_heading(jet, survey, missile->bearing);
}

}  // namespace parvaz
