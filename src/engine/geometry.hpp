// Points, boxes and angles. Angles are degrees, counterclockwise from east; y grows downward.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parvaz {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator*(double factor, Vec2 a) { return a * factor; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// An upright box. Its edges belong to it.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 top_left() const { return {left, top}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  // Boxes that only share an edge do not overlap.
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The box with two opposite corners at the given points.
constexpr Rect box_between(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr double radians(double angle) {
  return angle * std::numbers::pi / 180;
}

// Sine and cosine of degrees, exact at the multiples of 90.
double sin_deg(double angle);
double cos_deg(double angle);

// The same angle in [0, 360).
double wrap_degrees(double angle);

// The shortest signed turn that takes `from` to `to`, in [-180, 180).
double angle_difference(double to, double from);

constexpr double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
inline double length(Vec2 v) {
  return std::sqrt(dot(v, v));
}
inline double distance(Vec2 a, Vec2 b) {
  return length(b - a);
}

// The distance between two boxes; 0 when they touch or overlap.
double gap(const Rect& a, const Rect& b);

// The vector of the given length along a heading.
Vec2 polar(double length, double heading);

// The heading from one point to another, in [0, 360); 0 when they coincide.
double heading_to(Vec2 from, Vec2 to);

// `v` turned counterclockwise, as seen on the screen.
Vec2 rotated(Vec2 v, double angle);

constexpr double mix(double from, double to, double share) {
  return from + (to - from) * share;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, double share) {
  return from + (to - from) * share;
}
constexpr double clamp01(double value) {
  return std::clamp(value, 0.0, 1.0);
}
constexpr int sign(double value) {
  return (value > 0) - (value < 0);
}
constexpr double smoothstep(double t) {
  return t * t * (3 - 2 * t);
}

// `value` moved toward `target` by at most `step`.
constexpr double approach(double value, double target, double step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace parvaz
