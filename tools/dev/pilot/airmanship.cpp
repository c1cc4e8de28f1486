#include "dev/pilot/airmanship.hpp"

#include "core/angles.hpp"

namespace parvaz {
namespace {

constexpr double up = 90;
constexpr double down = 270;

// Pixels.
constexpr double cruise_clearance = 170;
constexpr double least_clearance = 75;  // the jet's half length, and a little
constexpr double look_ahead = 900;
constexpr double look_step = 60;
constexpr double ceiling_grace = 55;       // a turn may pass this far through it
constexpr double ramming_clearance = 450;  // from one that rams, it passes above or below
constexpr double ramming_pass = 240;       // that far

constexpr double planned_climb = 0.75;  // pixels up for each pixel along

}  // namespace

double heading_for_height(const PlayerAircraft& jet, Way way, double y) {
  constexpr double degrees_per_pixel = 0.6;
  constexpr double steepest_climb = 65;
  constexpr double steepest_descent = 40;
  const double climb =
      std::clamp((jet.position.y - y) * degrees_per_pixel, -steepest_descent, steepest_climb);
  return wrap_degrees(way == Way::east ? climb : 180 - climb);
}

double Airmanship::cruise(Way way, double y, double highest) const {
  return kept_clear(turned_round(heading_for_height(jet, way, safe_height(way, y, highest))));
}

double Airmanship::safe_height(Way way, double y, double highest) const {
  double over_land = y;
  for (double ahead = 0; ahead <= look_ahead; ahead += look_step) {
    const double x = jet.position.x + ahead * static_cast<int>(way);
    y = std::min(y, survey.out_of_reach_at(x) + ahead * planned_climb);
    over_land = std::min(over_land, survey.skyline_at(x) - cruise_clearance + ahead * planned_climb / 2);
  }
  return std::max(std::min(std::max(y, highest), over_land), survey.ceiling());
}

// The jet takes the shorter way round, which may be through the ground or the guns. So it turns over the top,
// unless there is no room there and the way beneath is safe.
double Airmanship::turned_round(double heading) const {
  constexpr double steep = 0.8;         // the sine of a climb or dive from which the turn is simply finished
  constexpr double past_vertical = 20;  // degrees
  if (cos_deg(heading) * cos_deg(jet.heading()) >= 0) return heading;
  const double radius = jet.speed() / radians(std::max(1.0, jet.turn_rate()));
  const double sweep = radius * (1 + std::abs(cos_deg(jet.heading())));
  const bool room_above = jet.position.y - sweep > survey.ceiling() - ceiling_grace;
  const bool safe_beneath = !survey.is_defended(jet.position + Vec2{0, sweep + least_clearance});
  const double climb = sin_deg(jet.heading());
  const bool over_the_top = std::abs(climb) > steep ? climb > 0 : room_above || !safe_beneath;
  const bool counterclockwise = over_the_top == (cos_deg(heading) < 0);
  return (over_the_top ? up : down) + (counterclockwise ? past_vertical : -past_vertical);
}

double Airmanship::kept_clear(double heading) const {
  return is_clear(heading) ? heading : up;
}

bool Airmanship::is_clear(double heading) const {
  constexpr int frames_followed = 4;
  constexpr int frames_to_pull_out = 28;
  Vec2 position = jet.position;
  double course = jet.heading();
  for (int frame = 0; frame < frames_followed + frames_to_pull_out; ++frame) {
    course = angle_rotate(course, frame < frames_followed ? heading : up, jet.turn_rate());
    position += polar(jet.speed(), course);
    for (const double side : {-least_clearance, 0.0, least_clearance}) {
      if (position.y > survey.skyline_at(position.x + side) - least_clearance) return false;
    }
  }
  return true;
}

std::optional<double> Airmanship::clear_of_rammers() const {
  for (const Foe& foe : survey.foes()) {
    if (!is_rammed_by(foe)) continue;
    const double away = foe.position.y < jet.position.y ? ramming_pass : -ramming_pass;
    return cruise(jet.heads_left() ? Way::west : Way::east, foe.position.y + away);
  }
  return std::nullopt;
}

bool Airmanship::is_rammed_by(const Foe& foe) const {
  return foe.row->rams && distance(jet.position, foe.position) < ramming_clearance;
}

}  // namespace parvaz
