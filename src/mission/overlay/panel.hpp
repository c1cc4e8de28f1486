// The pieces that the battle overlays are drawn from. All but the backdrop lie round the panel's centre.
#pragma once

#include <optional>

#include "core/ui/text.hpp"

namespace parvaz {

struct PanelLook {
  Label title;
  Label subtitle;            // in the accent colour, or...
  std::optional<int> level;  // ...the level's number under the title
  Color accent = Palette::amber;
  double dim = 0.9;          // opacity of the backdrop
  bool radar_sweep = false;  // with two jets crossing; else a still cross
  bool header_glow = true;
};

void draw_overlay_backdrop(Canvas& canvas, const Rect& gui, Vec2 origin, const PanelLook& look, int age);
// With its header and titles.
void draw_overlay_panel(Canvas& canvas, const Rect& panel, const PanelLook& look, int age);

// Where a row slides in from.
inline constexpr Vec2 row_entrance{70, 0};

// The x of a row's value and of its caption.
inline constexpr double row_value_x = -346;
inline constexpr double row_caption_x = 346;

// A plate across the panel with its caption on the right.
void draw_row(Canvas& canvas, double y, const Label& caption, Color tint = Palette::steel,
              double height = 44);
void draw_number_row(Canvas& canvas, double y, const Label& caption, int value,
                     std::optional<Color> tint = {});
void draw_level_row(Canvas& canvas, double y, int level);
void draw_difficulty_row(Canvas& canvas, double y, int hard_level);
// A coin, a plus and the amount, where a row has its value.
void draw_coins_won(Canvas& canvas, double y, int coins, double size);

}  // namespace parvaz
