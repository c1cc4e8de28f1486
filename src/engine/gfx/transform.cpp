/*
 * Builds Affine maps from a placement or a pair of boxes, and finds their bounds and inverses.
 */
#include "engine/gfx/transform.hpp"

namespace parvaz {

Affine Affine::of(const Transform& transform) {
  const Vec2 east = transform.angle == 0 ? Vec2{1, 0} : polar(1, transform.angle);
  // The second axis is the first after a quarter turn: east (1,0) gives (0,1), which is down.
  return {east * transform.scale.x, Vec2{-east.y, east.x} * transform.scale.y, transform.at};
}

Affine Affine::fitting(const Rect& from, const Rect& to) {
  const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
  return {{scale.x, 0}, {0, scale.y}, to.top_left() - from.top_left() * scale};
}

Rect Affine::bounds(const Rect& box) const {
  return box_round(box_corners(box), [this](Vec2 corner) { return point(corner); });
}

Affine Affine::inverse() const {
  const double area = determinant();
  // A flattened map cannot be undone; this result sends every point to zero.
  if (area == 0) return {{}, {}, {}};
  Affine result{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area, {}};
  result.origin = -result.vector(origin);
  return result;
}

}  // namespace parvaz
