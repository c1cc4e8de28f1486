#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace parvaz {

// A convex collision mask, scaled and turned but not yet placed: every test takes the position.
class Shape {
 public:
  // An empty outline makes a shape that touches nothing and whose box is its position.
  void assign(std::span<const Vec2> outline, Vec2 scale, double angle);

  bool empty() const { return corners.empty(); }
  Rect box(Vec2 at) const { return bounds.moved(at); }

  bool overlaps(Vec2 at, const Shape& other, Vec2 other_at) const;
  bool contains(Vec2 at, Vec2 point) const { return meets_segment(at, point, point); }
  bool meets_segment(Vec2 at, Vec2 from, Vec2 to) const;

 private:
  std::vector<Vec2> corners;
  Rect bounds;
  bool fills_bounds = false;
};

}  // namespace parvaz
