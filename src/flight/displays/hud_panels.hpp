// The building blocks of the status display: glass panels, bars and panels with a figure.
#pragma once

#include "core/ui/icons.hpp"
#include "core/ui/text.hpp"
#include "flight/displays/status_readings.hpp"

namespace parvaz {

// A panel's border; `glow` runs from 0 to 1.
struct HudEdge {
  Color color = HudColors::accent;
  double glow = 0;
};

inline constexpr double hud_corner = 14;
// The panels are nearly clear, so a figure is outlined against the clouds that pass behind it.
inline constexpr TextStyle hud_text{.size = 42,
                                    .color = HudColors::text,
                                    .shadow = 0.55,
                                    .outline = 1.5,
                                    .outline_color = HudColors::panel.faded(0.7)};

void hud_panel(Shapes& shapes, const Rect& box, const HudEdge& edge, double corner = hud_corner);

// `value` and `trail` are shares; a trail shows only where it is ahead of the value.
void hud_bar(Shapes& shapes, const Rect& box, double value, double trail, const HudEdge& edge);

// A colour as it fills a bar: lit at the top, darkened by `shade` at the bottom.
Paint hud_fill(Color color, double shade);

// The middle of a panel's icon, `inset` from its left end.
constexpr Vec2 hud_icon_place(const Rect& box, double inset = 38) {
  return {box.left + inset, box.centre().y};
}

struct HudStat {
  Symbol icon = Symbol::none;
  Color icon_color = HudColors::accent;
  HudEdge edge;
  Color text_color = HudColors::text;
  double pop = 0;
};

void hud_stat(Canvas& canvas, const Rect& box, const Label& figure, const HudStat& style);

}  // namespace parvaz
