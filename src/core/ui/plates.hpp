// Plates: rectangles with cut corners, and what goes round and over them. All of these draw on a Canvas or
// record into a Mesh. To fade or scale any of them, open a `faded` or `transformed` scope.
#pragma once

#include <array>

#include "core/ui/palette.hpp"

namespace parvaz {

// `radius` is half its side.
constexpr Rect square_round(Vec2 centre, double radius) {
  return Rect::at(centre, {}).grown(radius);
}

// The eight corners, clockwise from the left end of the top edge. The cut is limited to half the shorter
// side.
std::array<Vec2, 8> octagon(const Rect& box, double cut);

void ui_oct(Shapes& shapes, const Rect& box, double cut, const Paint& paint);
void ui_oct_line(Shapes& shapes, const Rect& box, double cut, double width, const Paint& paint);
// Light (or a shadow) that dies away over `reach` outside the octagon.
void ui_oct_glow(Shapes& shapes, const Rect& box, double cut, double reach, Color color);

enum class BracketCorners { all, top_left_and_bottom_right };

// At each corner, the cut edge and an arm along both sides; with no cut, plain L shapes.
void ui_brackets(Shapes& shapes, const Rect& box, double cut, double arm, double width, Color color,
                 BracketCorners corners = BracketCorners::all);

// A rivet on each corner of the box.
void ui_rivets(Shapes& shapes, const Rect& box, double radius);

// One colour whose opacity runs from left to right, or from top to bottom.
void ui_fade_h(Shapes& shapes, const Rect& box, Color color, double left_opacity, double right_opacity);
void ui_fade_v(Shapes& shapes, const Rect& box, Color color, double top_opacity, double bottom_opacity);
// A horizontal line that fades toward both ends.
void ui_rule(Shapes& shapes, Vec2 centre, double length, Color color, double width = 2);
// Diagonal lines inside the box: the look of something locked or empty.
void ui_hatch(Shapes& shapes, const Rect& box, double spacing = 26, double width = 2,
              Color color = white.faded(0.05));
// A band of light that crosses the box from left to right as `phase` goes from 0 to 1.
void ui_sheen(Shapes& shapes, const Rect& box, double phase, double width, double opacity);

inline constexpr Color no_color = black.faded(0);

struct PlateStyle {
  double cut = 18;
  Paint face = Palette::panel_face;
  Color edge = Palette::steel.faded(0.7);
  double edge_width = 2;
  Color brackets = no_color;
  double bracket_arm = 30;
  double bracket_width = 4;
  Color glow = no_color;
  double glow_reach = 18;
  double shadow = 0;        // opacity of a soft shadow beneath
  double highlight = 0.14;  // opacity of the line of light along the top
};

// A whole plate:  ui_plate(canvas, card, {.cut = 22, .brackets = accent, .glow = accent.faded(pulse)});
void ui_plate(Shapes& shapes, const Rect& box, const PlateStyle& style = {});
// The large plate of a window or list, with a shadow and brackets.
void ui_panel(Shapes& shapes, const Rect& box, Color accent = Palette::gold);
// A dark inset within a panel.
void ui_block(Shapes& shapes, const Rect& box, Color edge = Palette::border);

struct ControlPlateStyle {
  Color accent = Palette::teal;
  double opacity = 0.62;  // of the face
  bool fittings = true;   // the highlight, the rivets and the dark strip that a progress bar lies in
};

// The plate of every battle control. `radius` is half its side.
void ui_control_plate(Shapes& shapes, Vec2 centre, double radius, const ControlPlateStyle& style = {});
// A flash or a veil in that plate's shape.
void ui_control_veil(Shapes& shapes, Vec2 centre, double radius, Color color);

// Scales what follows about a point:  const auto pop = canvas.transformed(scaled_about(centre, 0.95));
constexpr Transform scaled_about(Vec2 centre, double scale) {
  return {.at = centre * (1 - scale), .scale = scale};
}

}  // namespace parvaz
