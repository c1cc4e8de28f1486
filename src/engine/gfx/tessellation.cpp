/*
 * Turns outlines and paths into indexed triangles whose smooth edges are pairs of corners, one
 * solid and one fringe, at the same place. Filled shapes first go through start_outline, which
 * clears the old contents, lays corners 2i and 2i + 1 for outline point i and joins them into an
 * edge strip. They then fill the inside using solid corners, plus a separate hub for a fan.
 * Strokes lay four corners for each point instead, and loose triangles get no fringe.
 */
#include "engine/gfx/tessellation.hpp"

#include <numeric>

namespace parvaz {
namespace {

using Path = std::span<const ColoredPoint>;

// A sharp corner's mitre reaches at most this many half-widths.
constexpr double mitre_limit = 2.5;

// Twice the signed area of the triangle, positive for a clockwise turn on the screen: (0,0),
// (1,0), (1,1) gives 1 * 1 - 0 * 0 = 1.
double turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// Positive when the path runs clockwise on the screen.
double signed_area(Path path) {
  double twice = 0;
  for (std::size_t i = 2; i < path.size(); ++i) twice += turn(path[0].at, path[i - 1].at, path[i].at);
  return twice / 2;
}

// Gives 1 even for a straight path, whose area is 0, so that a stroke multiplied by it keeps its
// width.
double winding(Path path) {
  return signed_area(path) < 0 ? -1 : 1;
}

Vec2 unit_along(Vec2 from, Vec2 to) {
  const double span = distance(from, to);
  return span > 0 ? (to - from) / span : Vec2{};
}

// The offset that keeps one unit to the left of both edges that meet at a point.
Vec2 mitre(Vec2 incoming, Vec2 outgoing) {
  // The mean of the two left normals is as long as the cosine of half the turn. At a right angle
  // that is 0.707, and the result is stretched to 1 / 0.707 = 1.414.
  const Vec2 mean = Vec2{incoming.y + outgoing.y, -incoming.x - outgoing.x} / 2;
  const double size = length(mean);
  // Edges that double back cancel each other out and leave no direction to stretch, so the
  // incoming normal serves.
  if (size < 1e-6) return {incoming.y, -incoming.x};
  return mean * (std::min(1 / size, mitre_limit) / size);
}

bool is_convex(Path outline) {
  const double side = winding(outline);
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (turn(outline[i].at, outline[(i + 1) % count].at, outline[(i + 2) % count].at) * side < -1e-9)
      return false;
  }
  return true;
}

// The corner that `start_outline` makes for a point; its twin follows it.
constexpr std::size_t solid(std::size_t point) {
  return 2 * point;
}

}  // namespace

Tessellation::Corner Tessellation::Corner::under(const Affine& transform) const {
  Corner moved{transform.point(at), color, {}, 0, fringe};
  const Vec2 turned = transform.vector(outward);
  // Corners away from a smooth edge have no outward vector, and the division below would be by
  // zero.
  if (turned == Vec2{}) return moved;
  // The outward vector turns but keeps its length, while depth takes up the scale: enlarging by 3
  // makes a depth of 2 into 6.
  const double stretch = std::sqrt(dot(turned, turned) / dot(outward, outward));
  moved.outward = turned / stretch;
  moved.depth = depth * stretch;
  return moved;
}

void Tessellation::make_polygon(Path outline) {
  if (is_convex(outline)) return make_sector(outline);
  if (start_outline(outline)) cut_ears(outline);
}

void Tessellation::make_sector(Path outline) {
  if (!start_outline(outline)) return;
  const std::size_t hub = outline.size() - 1;
  // Four points give the triangles 3-0-1 and 3-1-2, all meeting at the last point.
  for (std::size_t i = 1; i < hub; ++i) add_triangle(solid(hub), solid(i - 1), solid(i));
}

void Tessellation::make_fan(const ColoredPoint& centre, Path outline) {
  if (!start_outline(outline)) return;
  // Read after start_outline, which empties the corners and refills them; the centre comes behind
  // the whole outline.
  const std::size_t hub = corners.size();
  corners.push_back({centre.at, centre.color});
  for (std::size_t i = 0; i < outline.size(); ++i)
    add_triangle(hub, solid(i), solid((i + 1) % outline.size()));
}

void Tessellation::make_band(Path outline) {
  if (!start_outline(outline)) return;
  const std::size_t last = outline.size() - 1;
  // Point i faces point last - i. Six points pair up as 0-5, 1-4 and 2-3, which gives two quads.
  for (std::size_t i = 1; i < outline.size() / 2; ++i) {
    add_quad(solid(i - 1), solid(i), solid(last - i), solid(last - i + 1));
  }
}

void Tessellation::make_stroke(Path path, double width, bool closed) {
  clear();
  const std::size_t count = path.size();
  // Written as a negation so that a NaN width is refused too.
  if (count < 2 || !(width > 0)) return;
  const double side = winding(path);
  const double half = width / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const bool starts = !closed && i == 0;
    const bool ends = !closed && i == count - 1;
    const Vec2 incoming = unit_along(path[(i + count - 1) % count].at, path[i].at);
    const Vec2 outgoing = unit_along(path[i].at, path[(i + 1) % count].at);
    // An open end has one real edge, which stands in for the one that the modulo would fetch from
    // the far end.
    const Vec2 across = mitre(starts ? outgoing : incoming, ends ? incoming : outgoing) * side;
    const Vec2 cap = starts ? -outgoing : ends ? incoming : Vec2{};
    const auto [at, color] = path[i];
    // The order across is fringe, solid, solid, fringe, so of the three lanes below the middle one
    // is the body and the others are soft edges.
    for (const bool fringe : {true, false})
      corners.push_back({at + across * half, color, cap + across, half, fringe});
    for (const bool fringe : {false, true})
      corners.push_back({at - across * half, color, cap - across, half, fringe});

    const std::size_t here = 4 * i;
    const std::size_t next = 4 * ((i + 1) % count);
    if (starts || ends) add_quad(here, here + 1, here + 2, here + 3);
    if (ends) break;
    for (std::size_t lane = 0; lane < 3; ++lane)
      add_quad(here + lane, next + lane, next + lane + 1, here + lane + 1);
  }
}

void Tessellation::make_triangles(Path points) {
  clear();
  for (const ColoredPoint& point : points) corners.push_back({point.at, point.color});
  // One or two points left over at the end form no triangle.
  for (std::size_t i = 2; i < points.size(); i += 3) add_triangle(i - 2, i - 1, i);
}

void Tessellation::clear() {
  corners.clear();
  indices.clear();
}

// Lays the smooth edge, leaving the inside open. False when there is no inside.
bool Tessellation::start_outline(Path outline) {
  clear();
  const std::size_t count = outline.size();
  const double area = signed_area(outline);
  // Also stops an empty outline before front() and back() are used, and a NaN area.
  if (!(std::abs(area) > 0)) return false;
  double perimeter = 0;
  for (std::size_t i = 0; i < count; ++i) perimeter += distance(outline[i].at, outline[(i + 1) % count].at);
  // A bar of 100 by 2 gives 200 / 204, about 0.98, close to half its thickness.
  const double depth =
      std::abs(area) / perimeter;  // half the thickness, for the thin shapes where it matters

  Vec2 incoming = unit_along(outline.back().at, outline.front().at);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (i + 1) % count;
    const Vec2 outgoing = unit_along(outline[i].at, outline[next].at);
    const Vec2 outward = mitre(incoming, outgoing) * sign(area);
    for (const bool fringe : {false, true})
      corners.push_back({outline[i].at, outline[i].color, outward, depth, fringe});
    // For all but the last point this names corners that the next round will add.
    add_quad(solid(i), solid(i) + 1, solid(next) + 1, solid(next));
    incoming = outgoing;
  }
  return true;
}

void Tessellation::cut_ears(Path outline) {
  const double side = winding(outline);
  const auto is_ear = [&](Vec2 a, Vec2 b, Vec2 c) {
    const auto intrudes = [&](std::size_t index) {
      const Vec2 p = outline[index].at;
      return p != a && p != b && p != c && turn(a, b, p) * side >= 0 && turn(b, c, p) * side >= 0 &&
             turn(c, a, p) * side >= 0;
    };
    // A straight corner counts as an ear too, so points along an edge can be cut away.
    return turn(a, b, c) * side >= 0 && std::none_of(uncut.begin(), uncut.end(), intrudes);
  };

  uncut.resize(outline.size());
  std::iota(uncut.begin(), uncut.end(), 0);
  std::size_t tip = 0;
  std::size_t refused = 0;
  while (uncut.size() >= 3) {
    const std::size_t count = uncut.size();
    tip %= count;
    const std::size_t a = uncut[(tip + count - 1) % count];
    const std::size_t b = uncut[tip];
    const std::size_t c = uncut[(tip + 1) % count];
    // An outline that crosses itself may have no ear; cutting anyway keeps this finite.
    if (refused == count || is_ear(outline[a].at, outline[b].at, outline[c].at)) {
      add_triangle(solid(a), solid(b), solid(c));
      uncut.erase(uncut.begin() + static_cast<std::ptrdiff_t>(tip));
      refused = 0;
    } else {
      ++refused;
    }
    // After a cut this steps over the following corner, which spreads the cuts around the outline
    // instead of fanning them from one point.
    ++tip;
  }
}

void Tessellation::add_triangle(std::size_t a, std::size_t b, std::size_t c) {
  for (const std::size_t index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

void Tessellation::add_quad(std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
  add_triangle(a, b, c);
  add_triangle(a, c, d);
}

}  // namespace parvaz
