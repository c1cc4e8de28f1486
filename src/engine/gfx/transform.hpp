#pragma once

#include <array>

#include "engine/geometry.hpp"

namespace parvaz {

// A factor for each axis, written `2`, `{-1, 1}` or as a Vec2. A negative factor mirrors.
struct Scale {
  constexpr Scale(double both = 1) : x(both), y(both) {}
  constexpr Scale(double across, double down) : x(across), y(down) {}
  constexpr Scale(Vec2 factors) : x(factors.x), y(factors.y) {}
  friend constexpr bool operator==(Scale, Scale) = default;

  double x;
  double y;
};

// Where a local frame lies: scaled, then turned counterclockwise, then moved so that its origin is `at`.
struct Transform {
  Vec2 at;
  Scale scale;
  double angle = 0;
};

// A transform in the form that composes: the images of the two axes and of the origin.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  static Affine of(const Transform& transform);
  // The upright map that lays `from` over `to`.
  static Affine fitting(const Rect& from, const Rect& to);

  constexpr Vec2 vector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 point(Vec2 p) const { return origin + vector(p); }
  constexpr double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  constexpr bool upright() const { return x_axis.y == 0 && y_axis.x == 0; }
  // How much longer lengths become, on average over the directions.
  double magnification() const { return std::sqrt(std::abs(determinant())); }
  Rect bounds(const Rect& box) const;
  Affine inverse() const;

  // `inner` first, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.vector(inner.x_axis), outer.vector(inner.y_axis), outer.point(inner.origin)};
  }
};

// What two boxes share; its width or height is not positive when that is nothing.
constexpr Rect common_part(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
constexpr bool has_area(const Rect& box) {
  return box.width() > 0 && box.height() > 0;
}

// The box round the points that `position` finds in the items, of which there must be some.
template <class Items, class Position>
constexpr Rect box_round(const Items& items, Position position) {
  Rect box = Rect::at(position(*std::begin(items)), {});
  for (const auto& item : items) {
    const Vec2 p = position(item);
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return box;
}

// Clockwise from the top left.
constexpr std::array<Vec2, 4> box_corners(const Rect& box) {
  return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

}  // namespace parvaz
