#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/gfx/tessellation.hpp"
#include "engine/gfx/transform.hpp"

namespace parvaz {

// What a shape is filled with: a plain Color, or a gradient across the shape's bounding box.
struct Paint {
  enum class Gradient { none, vertical, horizontal, radial };

  constexpr Paint(Color color = white) : from(color), to(color) {}
  static constexpr Paint vertical(Color top, Color bottom) { return {top, bottom, Gradient::vertical}; }
  static constexpr Paint horizontal(Color left, Color right) { return {left, right, Gradient::horizontal}; }
  // From the centre to the outline; on a ring or an arc, from its inner edge to its outer one.
  static constexpr Paint radial(Color centre, Color rim) { return {centre, rim, Gradient::radial}; }

  Color from;
  Color to;
  Gradient gradient = Gradient::none;

 private:
  constexpr Paint(Color first, Color last, Gradient kind) : from(first), to(last), gradient(kind) {}
};

// An argument that takes a braced list as well as an array or a vector.
template <class T>
struct ListOf : std::span<const T> {
  using std::span<const T>::span;
  constexpr ListOf(std::initializer_list<T> items) : std::span<const T>(items.begin(), items.size()) {}
};

// Changes how a Canvas or a Mesh draws until it goes out of scope.
template <class State>
class [[nodiscard]] DrawScope {
 public:
  DrawScope(State& current, const State& next) : target(current), saved(current) { target = next; }
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;
  ~DrawScope() { target = saved; }

 private:
  State& target;
  State saved;
};

// The vocabulary of shapes, shared by the Canvas, which draws them at once, and the Mesh, which keeps them.
// Edges are smooth except those of `triangles`. Strokes are centred on their path. Angles are degrees,
// counterclockwise from east.
class Shapes {
 public:
  void rect(const Rect& box, const Paint& paint);
  void rect_outline(const Rect& box, double width, const Paint& paint);
  void rounded_rect(const Rect& box, double radius, const Paint& paint);
  void rounded_rect_outline(const Rect& box, double radius, double width, const Paint& paint);

  void triangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint);
  // Convex or not, in either winding, as long as it does not cross itself.
  void polygon(ListOf<Vec2> points, const Paint& paint);
  void polygon_outline(ListOf<Vec2> points, double width, const Paint& paint);
  void shaded_polygon(ListOf<ColoredPoint> points);
  // A triangle from the centre to every edge of the closed rim.
  void fan(const ColoredPoint& centre, ListOf<ColoredPoint> rim);
  // A band through pairs of points, one on each of its sides.
  void strip(ListOf<ColoredPoint> points);
  // Three points each, with hard edges, so that neighbours meet without a seam.
  void triangles(ListOf<ColoredPoint> points);

  void line(Vec2 from, Vec2 to, double width, const Paint& paint);
  void shaded_line(const ColoredPoint& from, const ColoredPoint& to, double width);
  void polyline(ListOf<Vec2> points, double width, const Paint& paint);

  void disc(Vec2 centre, double radius, const Paint& paint);
  void ellipse(Vec2 centre, Vec2 radii, const Paint& paint);
  void ellipse_outline(Vec2 centre, Vec2 radii, double width, const Paint& paint);
  void ring(Vec2 centre, double radius, double width, const Paint& paint);
  void arc(Vec2 centre, double radius, double width, double from_angle, double to_angle, const Paint& paint);
  void pie(Vec2 centre, double radius, double from_angle, double to_angle, const Paint& paint);
  // A soft light: `color` at the centre, dying away toward the radius.
  void glow(Vec2 centre, double radius, Color color);

  // Scopes; they nest.  const auto tilted = canvas.transformed({.at = centre, .angle = 30});
  struct Pen {
    Affine transform;
    double opacity = 1;
    bool additive = false;
  };
  DrawScope<Pen> transformed(const Transform& transform);
  // Everything drops by `slope` for each unit to the right of x = 0.
  DrawScope<Pen> sheared(double slope);
  DrawScope<Pen> faded(double opacity);

 protected:
  Shapes() = default;
  Shapes(const Shapes&) = default;
  Shapes(Shapes&&) = default;
  Shapes& operator=(const Shapes&) = default;
  Shapes& operator=(Shapes&&) = default;
  ~Shapes() = default;

  // Receives each finished shape, in local coordinates.
  virtual void take(const Tessellation& shape) = 0;

  Pen pen;
  double min_circle_segments = 16;

 private:
  int segments(double radius, double sweep) const;
  void trace(ListOf<Vec2> points);
  void trace_arc(Vec2 centre, Vec2 radii, double from_angle, double to_angle);
  void trace_rounded(const Rect& box, double radius);
  void fill_path(const Paint& paint);
  void stroke_path(double width, bool closed, const Paint& paint);
  void finish_shape();

  // Working space, kept so that a steady frame allocates nothing.
  std::vector<ColoredPoint> path;
  Tessellation scratch;
};

// Shapes recorded once and drawn many times, with `canvas.mesh(mesh, {.at = ..., .scale = ...})`.
// It needs no graphics device, so it can be built in a constructor.
class Mesh final : public Shapes {
 public:
  Mesh();

  const Tessellation& tessellation() const { return recorded; }
  bool empty() const { return recorded.indices.empty(); }
  void clear();

 private:
  void take(const Tessellation& shape) override;

  Tessellation recorded;
};

}  // namespace parvaz
