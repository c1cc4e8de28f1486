/*
 * Trigonometry in degrees for a screen whose y grows downward: angles are first brought into one
 * turn, so that exact comparisons can catch the quarter turns.
 */
#include "engine/geometry.hpp"

namespace parvaz {

double sin_deg(double angle) {
  const double wrapped = wrap_degrees(angle);
  // Pi is rounded, so std::sin would return about 1e-16 here instead of 0.
  return wrapped == 180 ? 0 : std::sin(radians(wrapped));
}

double cos_deg(double angle) {
  const double wrapped = wrap_degrees(angle);
  return wrapped == 90 || wrapped == 270 ? 0 : std::cos(radians(wrapped));
}

double wrap_degrees(double angle) {
  if (angle >= 0 && angle < 360) return angle;
  const double wrapped = angle - 360 * std::floor(angle / 360);
  return wrapped < 360 ? wrapped : 0;  // a tiny negative angle rounds up to 360
}

double angle_difference(double to, double from) {
  // From 350 to 10: -340 + 180 wraps to 200, less 180 is 20. Opposite headings give -180.
  return wrap_degrees(to - from + 180) - 180;
}

double gap(const Rect& a, const Rect& b) {
  return length({std::max({0.0, a.left - b.right, b.left - a.right}),
                 std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

Vec2 polar(double length, double heading) {
  return {length * cos_deg(heading), -length * sin_deg(heading)};
}

double heading_to(Vec2 from, Vec2 to) {
  if (from == to) return 0;
  // The y difference is reversed so that up counts as 90.
  return wrap_degrees(std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi);
}

Vec2 rotated(Vec2 v, double angle) {
  const double cosine = cos_deg(angle);
  const double sine = sin_deg(angle);
  return {v.x * cosine + v.y * sine, v.y * cosine - v.x * sine};
}

}  // namespace parvaz
