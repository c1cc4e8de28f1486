#include "dev/pilot/self_defence.hpp"

#include "dev/pilot/airmanship.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int manoeuvre_rest = 760;
constexpr int manoeuvre_onset = 11;  // from the lever's movement until missiles lose their lock
constexpr int flare_burn = 45;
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
// the last stretch above the ground. The jet waits for it low down, and climbs away square to it when it
// comes this near: the rocket, far less agile, follows it down too steeply to pull out.
constexpr double vertical_break_range = 300;
constexpr double vertical_watch_range = 1500;
constexpr double room_to_turn = 600;  // from the end of the room

constexpr double beam_angle = 90;  // degrees off the missile's bearing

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

// Square to the missile's line of sight, on the side that climbs.
double climbing_break(const PlayerAircraft& jet, const Survey& survey, double bearing) {
  const double left = wrap_degrees(bearing + beam_angle), right = wrap_degrees(bearing - beam_angle);
  return Airmanship{jet, survey}.kept_clear(sin_deg(left) > sin_deg(right) ? left : right);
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

}  // namespace

std::optional<double> SelfDefence::step(const PlayerAircraft& jet, const Survey& survey) {
  const std::optional<IncomingMissile>& missile = survey.incoming();
  ++since_lever_moved;
  ++since_flares;
  since_manoeuvre = jet.evade_on() ? 0 : since_manoeuvre + 1;
  const auto arrives_within = [&](double frames, double range) {
    return missile &&
           (missile->range < too_close || (missile->frames_away < frames && missile->range < range));
  };

  // Slamming the lever down starts a cobra, or a kulbit if the stick is up; but the jet does not rear from a
  // steep climb or dive, so until it is out of one it only breaks away.
  constexpr double steepest_rearing = 0.75;  // the sine of the attitude
  const bool rested = since_manoeuvre > manoeuvre_rest && since_lever_moved > 4 * manoeuvre_onset;
  const bool may_rear = std::abs(sin_deg(jet.angle)) <= steepest_rearing;
  const bool slams =
      rested && may_rear && arrives_within(manoeuvre_warning, manoeuvre_range) && missile->evadable;
  if (slams) since_lever_moved = 0;
  hands.move_lever(slams ? 0 : lever_top_position);

  // Out of a steep climb or dive first, so that the jet can rear before the missile arrives.
  constexpr double rearing_range = 900;
  const bool closes = missile && missile->evadable && missile->closing > 0;
  if (rested && !may_rear && closes && missile->range < rearing_range) {
    return level_off(jet, survey, jet.heads_left() ? 180 : 0);
  }
  // Within `break_range` it breaks away from a missile however slowly that closes, for one may yet swing in.
  const bool near = missile && missile->range < break_range;
  if (since_lever_moved <= manoeuvre_onset) return std::nullopt;
  if (!missile) return dodge(jet, survey);
  if (since_flares > flare_burn && arrives_within(flare_warning, flare_range) &&
      hands.tap(CockpitButton::flare)) {
    since_flares = 0;
  }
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
      if (missile->range < vertical_break_range) return climbing_break(jet, survey, missile->bearing);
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
