// The colours, text sizes and small marks that the parts of the level map share. Sizes are design units.
#pragma once

#include "campaign/map/map_layout.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"

namespace parvaz {

// Beside those of `Palette`.
struct MapColors {
  static constexpr Color accent = Palette::amber;
  static constexpr Color highlight = Palette::gold_light;
  static constexpr Color path = rgb(0xF4B630);
  static constexpr Color dust = rgb(0x96BEFF);
  static constexpr Color line = rgb(0x343A4A);
  static constexpr Color locked_edge = rgb(0x6E7687);
  static constexpr Paint background = Paint::vertical(rgb(0x0A0E1E), rgb(0x050812));
  static constexpr Paint ink_face = Paint::vertical(rgb(0x181D2B), rgb(0x090C14));
};

inline constexpr double map_small_text = font_sample / ks;
inline constexpr double map_medium_text = font_sample_2 / ks;
inline constexpr double map_number_text = font_level_number / ks;

// Draws what follows in design units about a point of the GUI.
constexpr Transform design_units_at(Vec2 origin) {
  return {.at = origin, .scale = ks};
}

// The octagon of nodes and badges.
void map_octagon(Shapes& shapes, Vec2 centre, double radius, const Paint& paint);
void map_octagon_line(Shapes& shapes, Vec2 centre, double radius, double width, Color color);

void map_star(Canvas& canvas, Vec2 centre, double radius, Color color);
void map_lock(Canvas& canvas, Vec2 centre, double width, Color color);
void map_new_badge(Canvas& canvas, const Rect& box);

}  // namespace parvaz
