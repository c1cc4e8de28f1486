/*
 * Draws the tutorial guide's graphics on the given canvas: the dimmed screen with its lit pool,
 * the pointer, the name card and the speech panel. The functions keep no state and do not call one
 * another; the caller passes in target, age and opacity afresh. Calls paint in order, so where
 * shapes overlap, the later one covers the earlier.
 */
#include "mission/tutorial/tutorial_drawing.hpp"

#include "core/ui/easing.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"

namespace parvaz {
namespace {

constexpr Color shade = Palette::night.faded(0.62);
constexpr Rect card{-210, -4, 210, 96};
constexpr Rect panel = Rect::around({}, {720, 270});

const Label guide_name{"مربی پرواز"};
const Label tap_hint{"برای ادامه ضربه بزن یا Enter را بزن"};
const Label follow_hint{"دکمه‌ای را که نشان می‌دهم بزن"};

// Between two circles, with hard edges, so that one band meets the next without a seam.
void draw_band(Canvas& canvas, Vec2 centre, double inner, Color inner_color, double outer) {
  // Must divide 360, or the last slice would overrun the first and darken it twice.
  constexpr int step = 10;  // degrees
  for (int angle = 0; angle < 360; angle += step) {
    const ColoredPoint a{centre + polar(inner, angle), inner_color};
    const ColoredPoint b{centre + polar(inner, angle + step), inner_color};
    const ColoredPoint c{centre + polar(outer, angle + step), shade};
    const ColoredPoint d{centre + polar(outer, angle), shade};
    canvas.triangles({a, b, c, a, c, d});
  }
}

}  // namespace

// Without a target the whole screen is shaded. Otherwise two rings meet at `dark`: for a reach of
// 50, the shade is absent up to 70, grows until 160 and stays full beyond. The outer radius of
// twice the screen's width lets the shade reach the corners from an off-centre target.
void draw_spotlight(Canvas& canvas, const Rect& gui, const std::optional<LessonTarget>& target) {
  if (!target) return canvas.rect(gui.grown(2), shade);
  const double lit = target->reach * 1.4;
  const double dark = lit + 90;
  draw_band(canvas, target->centre, lit, shade.faded(0), dark);
  draw_band(canvas, target->centre, dark, shade, 2 * gui.width());
}

void draw_lesson_pointer(Canvas& canvas, Vec2 from, const LessonTarget& target, int age) {
  const double heading = heading_to(from, target.centre);
  // The tip stops short of the target by its reach, plus up to 14 units as the pulse swings, so
  // the chevron does not cover what it points at.
  const Vec2 tip = target.centre - polar(target.reach + 14 * ui_pulse(age, 0.12), heading);
  // The wider ink pass comes first and the gold one over it, which leaves a dark rim; in the other
  // order the ink would hide the gold.
  for (const auto& [extra, color] :
       {std::pair{4.0, Palette::ink.faded(0.6)}, std::pair{0.0, Palette::gold}}) {
    canvas.line(from, tip, 5 + extra, color);
    canvas.disc(from, 8 + extra / 2, color);
    ui_chevron(canvas, tip, 20, heading, 8 + extra, color);
  }
}

void draw_guide_card(Canvas& canvas, bool ends_on_tap, double hint_opacity) {
  ui_plate(canvas, card, {.brackets = Palette::gold, .bracket_arm = 18, .bracket_width = 3, .shadow = 0.5});
  ui_text(canvas, guide_name, {0, 26}, {.size = font_sample_2 * 1.1, .color = Palette::gold});
  ui_text(canvas, ends_on_tap ? tap_hint : follow_hint, {0, 66},
          {.size = font_sample * 1.15,
           .color = Palette::text_soft.faded(hint_opacity),
           .bold = false,
           .max_width = card.width() - 40});
}

void draw_lesson_panel(Canvas& canvas, const Label& title, const Label& text, bool tail_at_bottom) {
  const double tail_y = tail_at_bottom ? panel.bottom - 70 : 0;
  const Vec2 tail_tip{panel.left - 46, tail_y + (tail_at_bottom ? 36 : -10)};
  // Painted before the plate, which then covers the one unit by which the tail's base reaches into
  // the panel.
  canvas.triangle({panel.left + 1, tail_y - 22}, tail_tip, {panel.left + 1, tail_y + 22}, Palette::gold);
  ui_plate(canvas, panel, {.cut = 24, .edge = Palette::gold, .edge_width = 3, .shadow = 0.5});

  const double right = panel.right - 40;
  const double width = panel.width() - 80;
  const double rule_y = panel.top + 76;
  ui_text(canvas, title, {right, panel.top + 40},
          {.size = font_sample_3 * 1.1, .color = Palette::gold, .align = Align::right});
  ui_fade_h(canvas, {right - width, rule_y, right, rule_y + 2}, Palette::gold, 0, 0.8);
  ui_text(canvas, text, {right, (rule_y + panel.bottom) / 2 - 4},
          {.size = font_sample_3, .align = Align::right, .bold = false, .max_width = width});
}

}  // namespace parvaz
