/*
 * Draws the glass pieces that the status display is put together from: a bordered panel, a bar
 * with a trail, and a panel that holds an icon and a figure. `hud_stat` builds on `hud_panel`, and
 * `hud_bar` takes its gradient from `hud_fill`. Nothing is kept between calls, so the caller
 * passes in the current glow, pop and shares for each frame.
 */
#include "flight/displays/hud_panels.hpp"

#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr double bar_corner = 6;
constexpr double bar_inset = 3;
constexpr int bar_divisions = 10;
constexpr double least_fill = 0.002;

constexpr double divider_inset = 68;
constexpr double pop_swell = 0.35;

}  // namespace

void hud_panel(Shapes& shapes, const Rect& box, const HudEdge& edge, double corner) {
  shapes.rounded_rect(box, corner, HudColors::panel.faded(0.16));
  const Rect inner = box.grown(-3);
  shapes.rounded_rect({inner.left, inner.top, inner.right, box.centre().y}, corner - 3, white.faded(0.05));
  shapes.rounded_rect_outline(box.grown(-1), corner - 1, 2, edge.color.faded(0.5 + 0.45 * edge.glow));
}

Paint hud_fill(Color color, double shade) {
  return Paint::vertical(mix(color, white, 0.4), mix(color, black, shade));
}

void hud_bar(Shapes& shapes, const Rect& box, double value, double trail, const HudEdge& edge) {
  const Rect inner = box.grown(-bar_inset);
  // Share 0 falls on the inner left edge and 1 on the right one. Shares are not clamped here, so
  // callers pass them within 0 to 1.
  const auto x_of = [&](double share) { return mix(inner.left, inner.right, share); };
  const auto up_to = [&](double share) { return Rect{inner.left, inner.top, x_of(share), inner.bottom}; };

  shapes.rounded_rect(box, bar_corner, black.faded(0.38));
  // The trail goes under the fill, so what stays visible of it is the strip between `value` and
  // `trail`.
  if (trail > value) shapes.rect(up_to(trail), HudColors::text.faded(0.55));
  if (value > least_fill) shapes.rect(up_to(value), hud_fill(edge.color, 0.25));
  // `i` is a double, so the division below keeps its fraction: nine dividers, at 0.1 to 0.9.
  for (double i = 1; i < bar_divisions; ++i) {
    const double x = x_of(i / bar_divisions);
    shapes.line({x, inner.top}, {x, inner.bottom}, 2, black.faded(0.4));
  }
  shapes.rounded_rect_outline(box, bar_corner, 1.5, edge.color.faded(0.45 + 0.4 * edge.glow));
}

void hud_stat(Canvas& canvas, const Rect& box, const Label& figure, const HudStat& style) {
  hud_panel(canvas, box, style.edge);
  ui_symbol(canvas, style.icon, hud_icon_place(box), style.icon == Symbol::trophy ? 40 : 34,
            style.icon_color);
  const Vec2 divider = hud_icon_place(box, divider_inset);
  canvas.line(divider - Vec2{0, 18}, divider + Vec2{0, 18}, 1.5, style.edge.color.faded(0.25));

  const Rect room{divider.x, box.top, box.right - 10, box.bottom};
  TextStyle text = hud_text;
  text.color = style.text_color;
  text.max_width = room.width() - 6;
  // Set after the panel, icon and divider are drawn, so the figure alone swells: at pop 1 it is
  // 1.35 times its size.
  const auto popped = canvas.transformed(scaled_about(room.centre(), 1 + pop_swell * style.pop));
  ui_text(canvas, figure, room.centre(), text);
}

}  // namespace parvaz
