/*
 * Turns shapes into coloured triangles. Most calls collect an outline in `path`, have `scratch`
 * cut it into corners and indices, colour those corners from the paint, and end in `finish_shape`,
 * which hands the result to `take`. `path` and `scratch` are shared by all shapes, so a shape must
 * be finished before the next begins. The pen's magnification decides how finely curves are cut;
 * `Mesh` applies its transform and opacity when it records a shape.
 */
#include "engine/gfx/shapes.hpp"

namespace parvaz {
namespace {

using Corner = Tessellation::Corner;

// Curves are cut into chords that stray no further than this, in pixels.
constexpr double curve_tolerance = 0.1;
// Reached at a radius of about 519 pixels; the chords of larger circles may stray further than the
// tolerance.
constexpr double max_circle_segments = 160;
// Points nearer than this are one point.
constexpr double same_point = 1e-6;
constexpr int glow_bands = 6;

// Only neighbours are compared, so an outline may come back to an earlier point. Of two points
// that coincide the first stays, with its colour.
void extend(std::vector<ColoredPoint>& path, const ColoredPoint& point) {
  if (path.empty() || distance(path.back().at, point.at) > same_point) path.push_back(point);
}

// The edge from last to first is implied, so an end that repeats the start would add an edge
// without length. A full ellipse, traced from 0 to 360 degrees, ends in just such a point.
void close(std::vector<ColoredPoint>& path) {
  if (path.size() > 1 && distance(path.front().at, path.back().at) <= same_point) path.pop_back();
}

// Any paint but a radial one.
void apply(const Paint& paint, std::vector<Corner>& corners) {
  if (corners.empty()) return;
  if (paint.gradient == Paint::Gradient::none) {
    for (Corner& corner : corners) corner.color = paint.from;
    return;
  }
  const Rect box = box_round(corners, [](const Corner& corner) { return corner.at; });
  const Vec2 axis = paint.gradient == Paint::Gradient::vertical ? Vec2{0, 1} : Vec2{1, 0};
  // The lower bound avoids a division by zero for a shape that is flat along the axis. In a
  // vertical gradient from y 100 to 300, a corner at y 150 gets 50 / 200, a quarter of the way to
  // `to`.
  const double extent = std::max(dot(box.size(), axis), same_point);
  for (Corner& corner : corners) {
    corner.color = mix(paint.from, paint.to, dot(corner.at - box.top_left(), axis) / extent);
  }
}

}  // namespace

void Shapes::rect(const Rect& box, const Paint& paint) {
  polygon(box_corners(box), paint);
}

void Shapes::rect_outline(const Rect& box, double width, const Paint& paint) {
  polygon_outline(box_corners(box), width, paint);
}

void Shapes::rounded_rect(const Rect& box, double radius, const Paint& paint) {
  trace_rounded(box, radius);
  fill_path(paint);
}

void Shapes::rounded_rect_outline(const Rect& box, double radius, double width, const Paint& paint) {
  trace_rounded(box, radius);
  stroke_path(width, true, paint);
}

void Shapes::triangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint) {
  polygon({a, b, c}, paint);
}

void Shapes::polygon(ListOf<Vec2> points, const Paint& paint) {
  trace(points);
  fill_path(paint);
}

void Shapes::polygon_outline(ListOf<Vec2> points, double width, const Paint& paint) {
  trace(points);
  stroke_path(width, true, paint);
}

void Shapes::shaded_polygon(ListOf<ColoredPoint> points) {
  for (const ColoredPoint& point : points) extend(path, point);
  close(path);
  scratch.make_polygon(path);
  finish_shape();
}

void Shapes::fan(const ColoredPoint& centre, ListOf<ColoredPoint> rim) {
  for (const ColoredPoint& point : rim) extend(path, point);
  close(path);
  scratch.make_fan(centre, path);
  finish_shape();
}

void Shapes::strip(ListOf<ColoredPoint> points) {
  // The points alternate between the two sides. Six of them go into the path as 0, 2, 4 and then
  // back as 5, 3, 1; an odd last one is left out. They are pushed without `extend`, so that
  // coinciding points stay and both sides keep the same length.
  const std::size_t pairs = points.size() / 2;
  for (std::size_t i = 0; i < pairs; ++i) path.push_back(points[2 * i]);
  for (std::size_t i = pairs; i > 0; --i) path.push_back(points[2 * i - 1]);
  scratch.make_band(path);
  finish_shape();
}

void Shapes::triangles(ListOf<ColoredPoint> points) {
  scratch.make_triangles(points);
  finish_shape();
}

void Shapes::line(Vec2 from, Vec2 to, double width, const Paint& paint) {
  polyline({from, to}, width, paint);
}

void Shapes::shaded_line(const ColoredPoint& from, const ColoredPoint& to, double width) {
  extend(path, from);
  extend(path, to);
  scratch.make_stroke(path, width, false);
  finish_shape();
}

void Shapes::polyline(ListOf<Vec2> points, double width, const Paint& paint) {
  trace(points);
  stroke_path(width, false, paint);
}

void Shapes::disc(Vec2 centre, double radius, const Paint& paint) {
  ellipse(centre, {radius, radius}, paint);
}

void Shapes::ellipse(Vec2 centre, Vec2 radii, const Paint& paint) {
  trace_arc(centre, radii, 0, 360);
  fill_path(paint);
}

void Shapes::ellipse_outline(Vec2 centre, Vec2 radii, double width, const Paint& paint) {
  trace_arc(centre, radii, 0, 360);
  stroke_path(width, true, paint);
}

void Shapes::ring(Vec2 centre, double radius, double width, const Paint& paint) {
  ellipse_outline(centre, {radius, radius}, width, paint);
}

void Shapes::arc(Vec2 centre, double radius, double width, double from_angle, double to_angle,
                 const Paint& paint) {
  // A sweep of a full turn or more becomes a closed ring, which has no ends to meet.
  if (std::abs(to_angle - from_angle) >= 360) return ring(centre, radius, width, paint);
  trace_arc(centre, {radius, radius}, from_angle, to_angle);
  stroke_path(width, false, paint);
}

void Shapes::pie(Vec2 centre, double radius, double from_angle, double to_angle, const Paint& paint) {
  if (std::abs(to_angle - from_angle) >= 360) return disc(centre, radius, paint);
  trace_arc(centre, {radius, radius}, from_angle, to_angle);
  // These colours are the radial gradient, from the centre to the rim. Any other paint overwrites
  // them once the sector is cut.
  for (ColoredPoint& point : path) point.color = paint.to;
  extend(path, {centre, paint.from});
  scratch.make_sector(path);
  if (paint.gradient != Paint::Gradient::radial) apply(paint, scratch.corners);
  finish_shape();
}

void Shapes::glow(Vec2 centre, double radius, Color color) {
  const auto spokes =
      static_cast<std::uint32_t>(segments(radius / 8, 360));  // its faint rim hides the chords
  // The corners are written here directly, so what the last shape left has to be cleared first.
  scratch.clear();
  for (std::uint32_t spoke = 0; spoke < spokes; ++spoke) {
    const Vec2 reach = polar(radius, 360.0 * spoke / spokes);
    for (std::uint32_t band = 0; band <= glow_bands; ++band) {
      const double share = static_cast<double>(band) / glow_bands;
      scratch.corners.push_back({centre + reach * share, color.faded(std::pow(1 - smoothstep(share), 1.5))});
      // The outermost corner has no band beyond it.
      if (band == glow_bands) break;
      // A spoke has 7 corners, from the centre outwards. For spoke 2 and band 3, `here` is 17 and
      // `next` is 24; the remainder joins the last spoke to the first. In the innermost band
      // `here` and `next` both lie at the centre, so the second triangle has no area.
      const std::uint32_t here = spoke * (glow_bands + 1) + band;
      const std::uint32_t next = (spoke + 1) % spokes * (glow_bands + 1) + band;
      scratch.indices.insert(scratch.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
  }
  finish_shape();
}

DrawScope<Shapes::Pen> Shapes::transformed(const Transform& transform) {
  return {pen, {pen.transform * Affine::of(transform), pen.opacity, pen.additive}};
}

DrawScope<Shapes::Pen> Shapes::sheared(double slope) {
  return {pen, {pen.transform * Affine{.x_axis = {1, slope}}, pen.opacity, pen.additive}};
}

// Opacities multiply: 0.5 inside 0.5 draws at 0.25. The clamp keeps an inner scope from being more
// opaque than the one round it.
DrawScope<Shapes::Pen> Shapes::faded(double opacity) {
  return {pen, {pen.transform, pen.opacity * clamp01(opacity), pen.additive}};
}

// A chord across 1/n of a circle strays by about r * pi² / (2n²), which is solved here for n. A
// radius of 80 pixels wants 62.8 segments, so a full turn gets 63 and a quarter 16, if the minimum
// is no higher. The limits apply to the whole circle, before the sweep takes its share. The result
// is at least 1, and `trace_arc` divides by it.
int Shapes::segments(double radius, double sweep) const {
  const double pixels = std::abs(radius) * pen.transform.magnification();
  const double wanted = std::numbers::pi * std::sqrt(pixels / (2 * curve_tolerance));
  const double count = std::clamp(wanted, min_circle_segments, max_circle_segments) * std::abs(sweep) / 360;
  return count > 1 ? static_cast<int>(std::ceil(count)) : 1;
}

// White only fills the place: `fill_path` and `stroke_path` set the colours from the paint.
void Shapes::trace(ListOf<Vec2> points) {
  for (const Vec2 point : points) extend(path, {point, white});
}

void Shapes::trace_arc(Vec2 centre, Vec2 radii, double from_angle, double to_angle) {
  const int count = segments(std::max(radii.x, radii.y), to_angle - from_angle);
  const Vec2 step = polar(1, (to_angle - from_angle) / count);
  Vec2 spoke = polar(1, from_angle);
  // Both ends are included, so `count` segments give `count + 1` points. Each pass turns the unit
  // spoke by one step with a complex multiplication, which saves a sine and cosine per point. A
  // negative sweep runs the other way.
  for (int i = 0; i <= count; ++i) {
    extend(path, {centre + spoke * radii, white});
    spoke = {spoke.x * step.x - spoke.y * step.y, spoke.x * step.y + spoke.y * step.x};
  }
}

void Shapes::trace_rounded(const Rect& box, double radius) {
  const Rect outer = box_between(box.top_left(), {box.right, box.bottom});
  // A box of 100 by 40 with radius 30 gets 20, half its shorter side, so the corners never
  // overlap. At radius 0 each arc shrinks to one point in `extend`, and a plain rectangle remains.
  const double fitted = std::max(0.0, std::min({radius, outer.width() / 2, outer.height() / 2}));
  double angle = 180;
  // The quarters run from 180 to 90, 0, -90 and -180 degrees, in step with the order of
  // `box_corners`. The straight sides arise where one arc's end is joined to the next one's start.
  for (const Vec2 centre : box_corners(outer.grown(-fitted))) {
    trace_arc(centre, {fitted, fitted}, angle, angle - 90);
    angle -= 90;
  }
}

void Shapes::fill_path(const Paint& paint) {
  close(path);
  // A radial paint needs a corner in the middle to carry `from`, hence a fan round the centre of
  // the box instead of a polygon. An empty path has no box and takes the other branch.
  if (paint.gradient == Paint::Gradient::radial && !path.empty()) {
    for (ColoredPoint& point : path) point.color = paint.to;
    const Rect box = box_round(path, [](const ColoredPoint& point) { return point.at; });
    scratch.make_fan({box.centre(), paint.from}, path);
  } else {
    scratch.make_polygon(path);
    apply(paint, scratch.corners);
  }
  finish_shape();
}

void Shapes::stroke_path(double width, bool closed, const Paint& paint) {
  if (closed) close(path);
  scratch.make_stroke(path, width, closed);
  if (paint.gradient == Paint::Gradient::radial) {
    // The corners are coloured in fours, two with `to` and two with `from`. This depends on the
    // order in which `make_stroke` lays them down, and must change with it.
    for (std::size_t i = 0; i < scratch.corners.size(); ++i)
      scratch.corners[i].color = i % 4 < 2 ? paint.to : paint.from;
  } else {
    apply(paint, scratch.corners);
  }
  finish_shape();
}

// The path is emptied even when there was nothing to draw, or its points would run into the next
// shape.
void Shapes::finish_shape() {
  if (!scratch.indices.empty()) take(scratch);
  path.clear();
}

Mesh::Mesh() {
  min_circle_segments = 32;  // it may be drawn much enlarged
}

void Mesh::clear() {
  recorded.clear();
}

// Transform and opacity are worked into the corners now, so later changes of the pen leave them
// alone. The indices of a shape count from its own first corner: after 4 recorded corners, its
// index 0 becomes 4.
void Mesh::take(const Tessellation& shape) {
  const auto first = static_cast<std::uint32_t>(recorded.corners.size());
  for (const Corner& corner : shape.corners) {
    recorded.corners.push_back(corner.under(pen.transform));
    recorded.corners.back().color = corner.color.faded(pen.opacity);
  }
  for (const std::uint32_t index : shape.indices) recorded.indices.push_back(first + index);
}

}  // namespace parvaz
