// Headings, and turning toward one at a limited rate, as everything that steers does.
#pragma once

#include <cmath>

namespace parvaz {

// `value` wrapped into [low, high).
inline double cycle(double value, double low, double high) {
  const double width = high - low;
  const double rest = std::fmod(value - low, width);
  return (rest < 0 ? rest + width : rest) + low;
}

// For a heading in [0, 360).
constexpr bool points_left(double heading) {
  return heading > 90 && heading < 270;
}

// `current` turned toward `target` the short way, by at most `max_step` degrees; clockwise when the two are
// opposite. The result is not wrapped: a finished turn gives `target` exactly as it came.
inline double angle_rotate(double current, double target, double max_step) {
  const double turn = cycle(target - current, -180, 180);
  if (turn < -max_step) return current - max_step;
  if (turn > max_step) return current + max_step;
  return target;
}

}  // namespace parvaz
