#include "flight/stick/key_swing.hpp"

#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "flight/key_controls.hpp"

namespace parvaz {
namespace {

// Degrees a frame.
constexpr double first_rate = 0.8;
constexpr double rate_gain = 0.25;  // each frame
constexpr double least_top_rate = 4;
constexpr double flick_rate = 45;

constexpr double opposite = 135;       // degrees between the flight and a key that turns it round
constexpr double greatest_lead = 170;  // of the knob over the aircraft, which always turns the shorter way
constexpr double arrived = 1e-6;       // degrees
constexpr double ceiling = 80;         // the y that a turn over the top must stay below

std::optional<double> direction_of_keys(const Game& game) {
  const auto held = [&game](Control control) { return control_held(game, control) ? 1.0 : 0.0; };
  const Vec2 way{held(Control::stick_right) - held(Control::stick_left),
                 held(Control::stick_down) - held(Control::stick_up)};
  return way == Vec2{} ? std::nullopt : std::optional{heading_to({}, way)};
}

// 0 unless `goal` is straight back.
int turn_round_sense(const PlayerAircraft& aircraft, double goal, double turn_rate) {
  if (sin_deg(goal) != 0 || std::abs(angle_difference(goal, aircraft.heading())) <= opposite) return 0;
  const double turn_height = 2 * aircraft.speed() / radians(turn_rate);
  const int upward = aircraft.heads_left() ? -1 : 1;
  return aircraft.position.y - turn_height > ceiling ? upward : -upward;
}

}  // namespace

std::optional<double> KeySwing::swing(const Game& game, double knob, const PlayerAircraft& aircraft) {
  const std::optional<double> goal = direction_of_keys(game);
  const std::optional<double> before = std::exchange(held_direction, goal);
  if (!goal) {
    flick_sense = 0;
    return std::nullopt;
  }

  const double top_rate = std::max(least_top_rate, aircraft.turn_rate());
  rate = before ? std::min(top_rate, rate + rate_gain) : first_rate;
  if (goal != before) flick_sense = turn_round_sense(aircraft, *goal, top_rate);

  const double heading = aircraft.heading();
  const double swung = turning_round() ? flick(knob, *goal, heading) : glide(knob, *goal, heading);
  if (std::abs(angle_difference(swung, *goal)) < arrived) {
    // A second key, tapped while this one is still held, starts gently again.
    rate = first_rate - rate_gain;
    flick_sense = 0;
  }
  return swung;
}

// A knob left behind by an earlier turn first catches up with the aircraft, or it would steer the wrong way.
double KeySwing::glide(double knob, double goal, double heading) const {
  const auto way_left = [goal](double from) { return std::abs(angle_difference(goal, from)); };
  if (way_left(knob) > way_left(heading) + rate) return angle_rotate(knob, heading, flick_rate);
  return angle_rotate(knob, goal, rate);
}

double KeySwing::flick(double knob, double goal, double heading) const {
  const double goal_lead = wrap_degrees(flick_sense * (goal - heading));
  const double knob_lead = flick_sense * angle_difference(knob, heading);
  const double lead = std::min(knob_lead + flick_rate, greatest_lead);
  return lead >= goal_lead ? goal : heading + flick_sense * lead;
}

}  // namespace parvaz
