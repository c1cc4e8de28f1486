/*
 * Builds the plates of the interface from layers of simple shapes. One function computes the
 * corners of a cut rectangle, and the face, outline and glow all use it, so their edges line up.
 * Plates stack these layers from back to front, and panels and blocks are plates with other style
 * values. Battle controls are drawn in a fixed frame that is scaled to the wanted radius. Nothing
 * is kept between calls.
 */
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

// The battle controls are designed in a frame of ±100 units.
constexpr Rect control_frame{-100, -100, 100, 100};
constexpr double control_cut = 30;

// How much a 45° cut lengthens when its octagon grows by one unit all round.
constexpr double cut_growth = 2 - std::numbers::sqrt2;

// A fan from the frame's centre, the origin, to the eight corners. The rim darkens with height
// while the centre keeps a colour of its own, which shades the face in both directions.
void control_face(Shapes& shapes, double opacity) {
  std::array<ColoredPoint, 8> rim;
  std::ranges::transform(octagon(control_frame, control_cut), rim.begin(), [opacity](Vec2 corner) {
    const double depth = (corner.y - control_frame.top) / control_frame.height();
    return ColoredPoint{corner, mix(rgb(0x343C4A), Palette::ink, depth).faded(opacity)};
  });
  shapes.fan({{}, rgb(0x1E2430).faded(opacity)}, rim);
}

// Coordinates are those of the control frame, so this must run inside the scaled scope that
// ui_control_plate opens.
void control_fittings(Shapes& shapes) {
  shapes.line({-62, -90}, {62, -90}, 2, white.faded(0.14));
  for (const Vec2 rivet : {Vec2{-76, -76}, {76, -76}, {-76, 70}, {76, 70}}) {
    ui_oct(shapes, Rect::around(rivet, {8, 8}), 2.3, Palette::steel.faded(0.9));  // too small to need a curve
  }
  shapes.rect({-76, 80, 76, 90}, Palette::night.faded(0.5));
}

}  // namespace

std::array<Vec2, 8> octagon(const Rect& box, double cut) {
  // Keeps opposite cuts from crossing. A 100×40 box with a cut of 30 gets 20: its upright sides
  // shrink to a point, but there are still eight corners in the same order.
  cut = std::min({cut, box.width() / 2, box.height() / 2});
  return {{{box.left + cut, box.top},
           {box.right - cut, box.top},
           {box.right, box.top + cut},
           {box.right, box.bottom - cut},
           {box.right - cut, box.bottom},
           {box.left + cut, box.bottom},
           {box.left, box.bottom - cut},
           {box.left, box.top + cut}}};
}

void ui_oct(Shapes& shapes, const Rect& box, double cut, const Paint& paint) {
  if (box.width() > 0 && box.height() > 0) shapes.polygon(octagon(box, cut), paint);
}

void ui_oct_line(Shapes& shapes, const Rect& box, double cut, double width, const Paint& paint) {
  if (box.width() > 0 && box.height() > 0) shapes.polygon_outline(octagon(box, cut), width, paint);
}

void ui_oct_glow(Shapes& shapes, const Rect& box, double cut, double reach, Color color) {
  if (color.a <= 0) return;
  // Bands whose opacity falls with the square of the distance.
  constexpr int bands = 3;
  // Contour 0 is the octagon itself and contour 3 lies `reach` outside it. With a reach of 18 they
  // lie at 0, 6, 12 and 18, with 1, 4/9, 1/9 and 0 of the opacity. Growing the cut along with the
  // box keeps the slanted edges as far out as the straight ones.
  const auto contour = [&](int band) {
    const double share = static_cast<double>(band) / bands;
    const double out = reach * share;
    return std::pair{octagon(box.grown(out), cut + out * cut_growth), color.faded((1 - share) * (1 - share))};
  };
  for (int band = 0; band < bands; ++band) {
    const auto [inner, inner_color] = contour(band);
    const auto [outer, outer_color] = contour(band + 1);
    for (std::size_t i = 0; i < inner.size(); ++i) {
      // Corner i means the same corner on both contours, so each side of a band is a four-sided
      // piece, split into two triangles along the line from `from` to `across`. The remainder
      // joins the last corner to the first.
      const std::size_t next = (i + 1) % inner.size();
      const ColoredPoint from{inner[i], inner_color};
      const ColoredPoint across{outer[next], outer_color};
      shapes.triangles({from, {outer[i], outer_color}, across, from, across, {inner[next], inner_color}});
    }
  }
}

void ui_brackets(Shapes& shapes, const Rect& box, double cut, double arm, double width, Color color,
                 BracketCorners corners) {
  if (color.a <= 0) return;
  // The signs point from a corner into the box, so {1, 1} is the top left and {-1, -1} the bottom
  // right. Those two have equal signs, which is what the test below relies on.
  for (const Vec2 inward : {Vec2{1, 1}, {-1, -1}, {-1, 1}, {1, -1}}) {
    if (corners != BracketCorners::all && inward.x != inward.y) continue;
    const Vec2 corner = box.centre() - inward * box.size() / 2;
    // Measures from the corner into the box, so one path serves all four corners by mirroring.
    // With a cut of 12 and an arm of 30 it runs (42, 0), (12, 0), (0, 12), (0, 42).
    const auto at = [&](double across, double down) { return corner + inward * Vec2{across, down}; };
    if (cut > 0) {
      shapes.polyline({at(cut + arm, 0), at(cut, 0), at(0, cut), at(0, cut + arm)}, width, color);
    } else {
      shapes.polyline({at(arm, 0), corner, at(0, arm)}, width, color);
    }
  }
}

void ui_rivets(Shapes& shapes, const Rect& box, double radius) {
  for (const Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
    shapes.disc(box.centre() + corner * box.size() / 2, radius,
                Paint::vertical(Palette::text_dim, Palette::border));
  }
}

void ui_fade_h(Shapes& shapes, const Rect& box, Color color, double left_opacity, double right_opacity) {
  shapes.rect(box, Paint::horizontal(color.faded(left_opacity), color.faded(right_opacity)));
}

void ui_fade_v(Shapes& shapes, const Rect& box, Color color, double top_opacity, double bottom_opacity) {
  shapes.rect(box, Paint::vertical(color.faded(top_opacity), color.faded(bottom_opacity)));
}

void ui_rule(Shapes& shapes, Vec2 centre, double length, Color color, double width) {
  const Rect box = Rect::around(centre, {length, width});
  const Color clear = color.faded(0);
  // Three pairs of points, with the full colour only at the middle pair; the opacity falls evenly
  // from there to both ends.
  shapes.strip({{{box.left, box.top}, clear},
                {{box.left, box.bottom}, clear},
                {{centre.x, box.top}, color},
                {{centre.x, box.bottom}, color},
                {{box.right, box.top}, clear},
                {{box.right, box.bottom}, clear}});
}

void ui_hatch(Shapes& shapes, const Rect& box, double spacing, double width, Color color) {
  // The loop below would never end with a step of zero or less.
  if (spacing <= 0) return;
  // Each line joins the points whose distances from the left and the top add up to `sum`.
  for (double sum = spacing; sum < box.width() + box.height(); sum += spacing) {
    // Limiting each distance to its side keeps the line in the box. In a 100×40 box, a sum of 52
    // runs from (12, 40) to (52, 0), and 104 from (64, 40) to (100, 4).
    const double down = std::min(sum, box.height());
    const double across = std::min(sum, box.width());
    shapes.line(box.top_left() + Vec2{sum - down, down}, box.top_left() + Vec2{across, sum - across}, width,
                color);
  }
}

void ui_sheen(Shapes& shapes, const Rect& box, double phase, double width, double opacity) {
  const double half = width / 2;
  // At phase 0 the band lies just left of the box and at phase 1 just right of it, so a sweep
  // starts and ends unseen.
  const double centre = mix(box.left - half, box.right + half, phase);
  const auto strength = [&](double x) { return opacity * (1 - std::abs(x - centre) / half); };
  // The light peaks at the centre, so each half needs its own fade. A half that sticks out is
  // trimmed, and its opacity is taken at the trimmed edge, which leaves the slope unchanged.
  for (const double start : {centre - half, centre}) {
    const double left = std::max(start, box.left);
    const double right = std::min(start + half, box.right);
    if (left < right)
      ui_fade_h(shapes, {left, box.top, right, box.bottom}, white, strength(left), strength(right));
  }
}

void ui_plate(Shapes& shapes, const Rect& box, const PlateStyle& style) {
  // Limited here as well as in octagon(), because the glow works on a grown box and the highlight
  // and brackets use the cut directly.
  const double cut = std::min({style.cut, box.width() / 2, box.height() / 2});
  if (style.shadow > 0) {
    // The shadow's top edge is lowered but its bottom is not. For a plate 380 high the drop is 10
    // and the reach 30, so the shadow shows 20 above the plate and 30 below.
    const double drop = std::min(box.height() / 10, 10.0);
    const Rect shadow{box.left, box.top + drop, box.right, box.bottom};
    ui_oct_glow(shapes, shadow, cut, 3 * drop, black.faded(style.shadow));
  }
  ui_oct_glow(shapes, box, cut, style.glow_reach, style.glow);
  ui_oct(shapes, box, cut, style.face);
  if (style.highlight > 0) {
    // The rule fades to nothing at both ends, so twice the opacity at its middle averages out to
    // `highlight`: 0.14 peaks at 0.28.
    ui_rule(shapes, {box.centre().x, box.top + style.edge_width + 2.5}, box.width() - 2 * cut,
            white.faded(std::min(1.0, 2 * style.highlight)));
  }
  if (style.edge_width > 0) ui_oct_line(shapes, box, cut, style.edge_width, style.edge);
  ui_brackets(shapes, box, cut, style.bracket_arm, style.bracket_width, style.brackets);
}

void ui_panel(Shapes& shapes, const Rect& box, Color accent) {
  ui_plate(shapes, box, {.cut = 26, .brackets = accent, .bracket_arm = 44, .shadow = 0.55});
}

void ui_block(Shapes& shapes, const Rect& box, Color edge) {
  ui_plate(shapes, box,
           {.cut = 12, .face = Palette::block_face, .edge = edge, .edge_width = 1.5, .highlight = 0});
}

void ui_control_plate(Shapes& shapes, Vec2 centre, double radius, const ControlPlateStyle& style) {
  // The scope must stay open for all that follows. A radius of 50 gives a scale of 0.5, which
  // halves line widths and cuts too.
  const auto frame = shapes.transformed({.at = centre, .scale = radius / control_frame.right});
  control_face(shapes, style.opacity);
  ui_oct_line(shapes, control_frame, control_cut, 3, Palette::steel.faded(0.85));
  ui_brackets(shapes, control_frame, control_cut, 36, 8, style.accent.faded(0.75));
  if (style.fittings) control_fittings(shapes);
}

void ui_control_veil(Shapes& shapes, Vec2 centre, double radius, Color color) {
  // Drawn outside the control frame, so the cut is scaled by hand: a radius of 50 gives 15.
  ui_oct(shapes, Rect::around(centre, Vec2{2, 2} * radius), radius * control_cut / control_frame.right,
         color);
}

}  // namespace parvaz
