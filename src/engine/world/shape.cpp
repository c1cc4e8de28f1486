/*
 * Tests convex outlines against each other and against segments by looking for a line that parts
 * them. `assign` caches the scaled and turned corners with their box, and the tests add only
 * positions. They try the boxes first and compare corners only if that does not settle it.
 */
#include "engine/world/shape.hpp"

#include <array>
#include <limits>

namespace parvaz {
namespace {

struct Extent {
  // Inverted, so that the first corner sets both ends.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
};

Extent project(std::span<const Vec2> corners, Vec2 offset, Vec2 axis) {
  Extent extent;
  for (const Vec2 corner : corners) {
    const double along = dot(corner + offset, axis);
    extent = {std::min(extent.low, along), std::max(extent.high, along)};
  }
  return extent;
}

enum class Touching { is_apart, is_contact };

// Whether an edge of `a` is a line that parts it from `b`, which stands at `offset` from `a`.
bool edge_separates(std::span<const Vec2> a, std::span<const Vec2> b, Vec2 offset, Touching touching) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Vec2 edge = a[(i + 1) % a.size()] - a[i];
    // A repeated corner gives no direction: its zero axis would make the clearance 0 and, under
    // `is_apart`, part shapes that overlap.
    if (edge == Vec2{}) continue;
    const Vec2 axis{-edge.y, edge.x};
    const Extent own = project(a, {}, axis);
    const Extent other = project(b, offset, axis);
    // Own 0 to 10 against 12 to 20 gives 2, a gap; against 10 to 20 it gives 0, which parts them
    // only under `is_apart`. The axis is not scaled to unit length, so only the sign counts.
    const double clearance = std::max(other.low - own.high, own.low - other.high);
    if (clearance > 0 || (clearance == 0 && touching == Touching::is_apart)) return true;
  }
  return false;
}

bool are_apart(std::span<const Vec2> a, std::span<const Vec2> b, Vec2 offset, Touching touching) {
  return edge_separates(a, b, offset, touching) || edge_separates(b, a, -offset, touching);
}

}  // namespace

void Shape::assign(std::span<const Vec2> outline, Vec2 scale, double angle) {
  const Vec2 right = rotated({scale.x, 0}, angle);
  const Vec2 down = rotated({0, scale.y}, angle);
  corners.clear();
  for (const Vec2 corner : outline) corners.push_back(right * corner.x + down * corner.y);

  const Extent across = project(corners, {}, {1, 0});
  const Extent along = project(corners, {}, {0, 1});
  bounds = empty() ? Rect{} : Rect{across.low, along.low, across.high, along.high};
  fills_bounds = corners.size() == 4 && std::all_of(corners.begin(), corners.end(), [this](Vec2 corner) {
                   return (corner.x == bounds.left || corner.x == bounds.right) &&
                          (corner.y == bounds.top || corner.y == bounds.bottom);
                 });
}

bool Shape::overlaps(Vec2 at, const Shape& other, Vec2 other_at) const {
  if (empty() || other.empty() || !box(at).overlaps(other.box(other_at))) return false;
  // Upright rectangles equal their boxes, so the box test has already decided.
  if (fills_bounds && other.fills_bounds) return true;
  return !are_apart(corners, other.corners, other_at - at, Touching::is_apart);
}

bool Shape::meets_segment(Vec2 at, Vec2 from, Vec2 to) const {
  if (empty() || gap(box(at), box_between(from, to)) > 0) return false;
  // The segment is an outline of two corners; when both coincide, as for `contains`, its edges are
  // skipped and the shape's own decide.
  return !are_apart(corners, std::array{from, to}, -at, Touching::is_contact);
}

}  // namespace parvaz
