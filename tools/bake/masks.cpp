/*
 * Works out the one collision mask that all frames of a sprite share. Solid pixels of every frame
 * are gathered as points in the source's coordinates, and the sprite's rule then wraps them in a
 * box or a convex hull with few corners. A polygon from the manifest is returned as it is;
 * is_convex checks it while the manifest is read.
 */
#include "bake/masks.hpp"

#include <algorithm>
#include <cmath>

namespace parvaz {
namespace {

constexpr int solid_alpha = 32;           // fainter pixels are glow or shadow, which nothing should hit
constexpr std::size_t hull_corners = 10;  // at most

// Twice the area of the triangle, signed by its winding.
double turn(ArtPoint a, ArtPoint b, ArtPoint c) {
  // Positive for a clockwise turn on screen, where y grows downwards: (0, 0), (1, 0), (0, 1) gives
  // 1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The corners of each row's stretch from its first solid pixel to its last.
std::vector<ArtPoint> solid_extremes(std::span<const ArtPicture> frames, double density) {
  std::vector<ArtPoint> points;
  for (const auto& [box, raster] : frames) {
    for (int y = 0; y < raster.height; ++y) {
      // `end` is one past the last solid pixel. With left -10 and density 2, solid pixels 4 to 7
      // reach from x = -8 to -6.
      int first = 0, end = raster.width;
      while (first < end && raster.at(first, y).alpha < solid_alpha) ++first;
      while (first < end && raster.at(end - 1, y).alpha < solid_alpha) --end;
      if (first == end) continue;
      for (const ArtPoint corner : box_corners({1.0 * first, 1.0 * y}, {1.0 * end, y + 1.0})) {
        points.push_back({box.left + corner.x / density, box.top + corner.y / density});
      }
    }
  }
  return points;
}

// Walks the sorted points forwards for one side of the hull and backwards for the other, dropping
// each corner that doesn't turn the right way. Points along a straight edge go too.
std::vector<ArtPoint> convex_hull(std::vector<ArtPoint> points) {
  std::ranges::sort(points, {}, [](ArtPoint point) { return std::pair(point.x, point.y); });
  std::vector<ArtPoint> hull;
  for (int side = 0; side < 2; ++side) {
    const std::size_t start = hull.size();
    for (const ArtPoint point : points) {
      // Counting from `start` keeps the second pass from eating into the first side.
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 1e-9)
        hull.pop_back();
      hull.push_back(point);
    }
    // The last point of a side is the first of the other, so it is left for that one to add.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// Cuts off the corners that hold the least area until few are left.
std::vector<ArtPoint> simplified(std::vector<ArtPoint> hull) {
  // Areas are measured afresh each round, since removing a corner changes those of its neighbours.
  while (hull.size() > hull_corners) {
    const std::size_t count = hull.size();
    std::vector<double> areas;
    for (std::size_t i = 0; i < count; ++i) {
      areas.push_back(std::abs(turn(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count])));
    }
    hull.erase(hull.begin() + (std::ranges::min_element(areas) - areas.begin()));
  }
  return hull;
}

}  // namespace

std::vector<ArtPoint> box_corners(ArtPoint top_left, ArtPoint bottom_right) {
  return {top_left, {bottom_right.x, top_left.y}, bottom_right, {top_left.x, bottom_right.y}};
}

// Tests every point against the line through every edge. A convex outline has points on one side
// only, a dented or self-crossing one on both, and one without area on neither, which is why
// exactly one flag must be set.
bool is_convex(std::span<const ArtPoint> polygon) {
  bool some_left = false, some_right = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    for (const ArtPoint point : polygon) {
      const double side = turn(polygon[i], polygon[(i + 1) % polygon.size()], point);
      some_left |= side < -1e-9;
      some_right |= side > 1e-9;
    }
  }
  return some_left != some_right;
}

std::vector<ArtPoint> mask_of(const SpriteRecipe& sprite, std::span<const ArtPicture> frames) {
  if (sprite.mask_rule == MaskRule::polygon) return sprite.polygon;
  const auto solid = solid_extremes(frames, sprite.density);
  // If no pixel is solid enough, the whole box serves as the mask. The first frame's will do, as
  // the bake has checked that all are alike.
  if (sprite.mask_rule == MaskRule::full || solid.empty()) {
    const ArtBox box = frames.front().box;
    return box_corners({box.left, box.top}, {box.left + box.width, box.top + box.height});
  }
  if (sprite.mask_rule == MaskRule::hull) return simplified(convex_hull(solid));
  const auto across = std::ranges::minmax(solid, {}, &ArtPoint::x);
  const auto down = std::ranges::minmax(solid, {}, &ArtPoint::y);
  return box_corners({across.min.x, down.min.y}, {across.max.x, down.max.y});
}

}  // namespace parvaz
