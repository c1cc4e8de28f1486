#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/color.hpp"
#include "engine/gfx/transform.hpp"

namespace parvaz {

struct ColoredPoint {
  Vec2 at;
  Color color;
};

// Triangles with smooth edges. Along such an edge every corner has a transparent twin, and the two are drawn
// a pixel apart; since that pixel is measured only when drawing, a tessellation is good at any scale.
class Tessellation {
 public:
  struct Corner {
    Vec2 at;
    Color color;
    Vec2 outward;         // the edge's normal, lengthened at a mitre; zero away from a smooth edge
    double depth = 0;     // how far the shape reaches inward from this edge before its middle
    bool fringe = false;  // the transparent twin

    Corner under(const Affine& transform) const;
  };

  // Each of these replaces the contents with one shape. Paths have no point twice in a row.
  void make_polygon(std::span<const ColoredPoint> outline);
  void make_fan(const ColoredPoint& centre, std::span<const ColoredPoint> outline);
  // A fan from the last point of the outline.
  void make_sector(std::span<const ColoredPoint> outline);
  // The outline runs along one side of the band and back along the other, with as many points on each.
  void make_band(std::span<const ColoredPoint> outline);
  // Corners come in fours across the path, the two on its outer side first.
  void make_stroke(std::span<const ColoredPoint> path, double width, bool closed);
  void make_triangles(std::span<const ColoredPoint> points);
  void clear();

  std::vector<Corner> corners;
  std::vector<std::uint32_t> indices;

 private:
  bool start_outline(std::span<const ColoredPoint> outline);
  void cut_ears(std::span<const ColoredPoint> outline);
  void add_triangle(std::size_t a, std::size_t b, std::size_t c);
  void add_quad(std::size_t a, std::size_t b, std::size_t c, std::size_t d);

  std::vector<std::size_t> uncut;  // working space of `cut_ears`
};

}  // namespace parvaz
