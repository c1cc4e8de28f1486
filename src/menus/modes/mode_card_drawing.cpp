/*
 * Paints one card of the mode select in fixed design units and leaves it to a canvas transform to
 * fit the card to its box. Position, entrance, press and fade are settled once at the top level,
 * so the helpers work round an origin at the card's centre and know nothing of the screen. The
 * layers go from back to front: glow, picture, frame, badge, titles, statistics, button, and last
 * the shade of a held card. A locked card takes the same path with duller colours, a hatch and a
 * lock. Nothing is kept between frames; all movement comes from the motion record and the running
 * time.
 */
#include "menus/modes/mode_card_drawing.hpp"

#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

// Everything below is in design units round the card's centre, in which a card is at least this large.
constexpr Vec2 design_size{354, 805};
constexpr double cut = 22;
constexpr double frame_width = 8;
constexpr double padding = 24;
constexpr double entrance_drop = 46;
constexpr double badge_centre = 104;  // below the top
constexpr double bob_height = 5;
constexpr double bob_rate = 0.045;  // radians a frame
constexpr double badge_swell = 0.18;
constexpr Color locked_tint = rgb(0xB4B8C4);

// A row of the card's width, by its distances from the bottom.
Rect row_of(const Rect& plate, double top, double bottom) {
  // Rows hang from the bottom edge, so a taller card gives its extra height to the picture above
  // them. On a plate 805 high, whose bottom is at 402.5, the distances 334 and 222 give a row from
  // 68.5 to 180.5.
  return {plate.left + padding, plate.bottom - top, plate.right - padding, plate.bottom - bottom};
}

Color accent_of(const ModeCard& card) {
  return card.locked() ? Palette::steel : card.colors.face.from;
}

void draw_picture(Canvas& canvas, const ModeCard& card, const Rect& plate) {
  // The inset leaves the border to the frame, which is drawn later and overlaps the picture's
  // edge.
  const Rect inner = plate.grown(-frame_width);
  ui_picture_cover(canvas, card.picture, inner, {.color = card.locked() ? locked_tint : white});
  const double texts_top = plate.bottom - 270;
  // The fade ends at the same 0.55 with which the flat shade below begins, so no seam shows where
  // they meet at 270 above the bottom.
  ui_fade_v(canvas, {inner.left, texts_top - 110, inner.right, texts_top}, Palette::night, 0, 0.55);
  canvas.rect({inner.left, texts_top, inner.right, inner.bottom}, Palette::night.faded(0.55));
  if (!card.locked()) return;
  canvas.rect(inner, black.faded(0.35));
  ui_hatch(canvas, inner);
}

// Drawn over the picture, whose square corners it hides.
void draw_frame(Canvas& canvas, const ModeCard& card, const Rect& plate, bool glowing) {
  // The band is 12 wide while the picture is inset by only 8, so the metal laps 4 units over the
  // picture's edge. Without that overlap the square corners would show beside the cut ones.
  const double band = frame_width + 4;
  const Color metal = card.locked() ? rgb(0x12161F) : rgb(0x1E2636);
  ui_oct_line(canvas, plate.grown(-band / 2), cut - band * 0.3, band, metal);
  ui_oct_line(canvas, plate.grown(-band), cut - band * 0.6, 1.5, accent_of(card).faded(0.35));
  const Color edge = glowing ? Palette::gold : accent_of(card);
  ui_oct_line(canvas, plate, cut, glowing ? 3.5 : 2, edge.faded(glowing ? 1 : 0.75));
  ui_brackets(canvas, plate, cut, 34, 4.5, edge);
}

void draw_badge(Canvas& canvas, const ModeCard& card, const Rect& plate, const ModeCardMotion& motion,
                int anim_time) {
  // The badge moves 5 units up and down, and one cycle takes 2π / 0.045, about 140 frames. Each
  // card's own phase can keep neighbours from bobbing in step.
  const Vec2 at{0, plate.top + badge_centre + bob_height * std::sin(bob_rate * anim_time + motion.bob_phase)};
  if (!card.locked()) canvas.glow(at, 120, accent_of(card).faded(0.35));
  canvas.sprite(
      card.badge, at,
      {.scale = 1 + badge_swell * motion.press.pulse, .color = card.locked() ? locked_tint : white});
}

// All places here are measured from the block's top: the dash lies across that edge, the title 42
// below it and the subtitle 90 below.
void draw_titles(Canvas& canvas, const ModeCard& card, const Rect& block) {
  canvas.rounded_rect(Rect::around({0, block.top}, {64, 5}), 2.5, accent_of(card));
  ui_text(canvas, card.title, {0, block.top + 42},
          {.size = font_sample_3 * 1.05,
           .color = card.locked() ? Palette::text_soft : white,
           .max_width = block.width()});
  ui_text(canvas, card.subtitle, {0, block.top + 90},
          {.size = font_sample * 1.1,
           .color = card.locked() ? Palette::text_dim : card.colors.edge,
           .bold = false,
           .max_width = block.width()});
}

// The icon at the right, where reading begins; the caption over the value beside it.
void draw_statistic(Canvas& canvas, const ModeStatistic& statistic, const Rect& cell, bool locked) {
  // The icon is limited both ways. On the narrowest card the row is 306 wide: a single cell gets
  // the full 58, while each of two cells, 153 wide, gets about 49.
  const double icon_size = std::min(58.0, cell.width() * 0.32);
  const double middle = cell.centre().y;
  const Rect icon = Rect::around({cell.right - 12 - icon_size / 2, middle}, {icon_size, icon_size});
  ui_picture_fit(canvas, statistic.icon, icon, {.color = locked ? locked_tint : white});

  const double x = (cell.left + icon.left) / 2;
  // Leaves 10 units free on either side of the text, which is centred between the cell's left edge
  // and the icon. In a cell of 153 with a 49 icon that makes about 72.
  const double width = icon.left - cell.left - 20;
  // A statistic without a value has its caption alone, centred on the icon's middle instead of
  // raised above a number.
  if (statistic.value.empty()) {
    ui_text(canvas, statistic.caption, {x, middle}, {.color = Palette::text_dim, .max_width = width});
    return;
  }
  ui_text(canvas, statistic.caption, {x, middle - 22},
          {.size = font_sample, .color = Palette::text_soft, .bold = false, .max_width = width});
  ui_text(canvas, statistic.value, {x, middle + 18},
          {.size = font_sample_3 * 0.9,
           .color = locked ? Palette::text_soft : Palette::gold,
           .max_width = width});
}

void draw_statistics(Canvas& canvas, const ModeCard& card, const Rect& block) {
  ui_block(canvas, block);
  Rect cell = block;
  // The block is shared out equally. With no statistics the loop doesn't run, so the width is
  // never used and the block stays empty.
  cell.right = block.left + block.width() / static_cast<double>(card.statistics.size());
  for (const ModeStatistic& statistic : card.statistics) {
    // The dividing line belongs to the left edge of a cell, so the first cell, which starts at the
    // block's own edge, has none.
    if (cell.left > block.left) {
      canvas.line({cell.left, cell.top + 14}, {cell.left, cell.bottom - 14}, 2, Palette::border);
    }
    draw_statistic(canvas, statistic, cell, card.locked());
    cell = cell.moved({cell.width(), 0});
  }
}

}  // namespace

void draw_mode_card(Canvas& canvas, const ModeCard& card, const Rect& box, const ModeCardMotion& motion,
                    int anim_time) {
  const double shown = motion.appear.progress;
  if (shown <= 0.002) return;
  // The smaller ratio becomes the scale, so the plate is never less than 354 by 805 units, and the
  // box's spare length becomes extra units. A box of 708 by 1771 has ratios 2 and 2.2: the scale
  // is 2 and the plate 354 by 885.5.
  const double unit = std::min(box.width() / design_size.x, box.height() / design_size.y);
  const Rect plate = Rect::around({}, box.size() / unit);
  // Both this and the transform below act for as long as their objects live, so they need names;
  // unnamed ones would end with their own statement and the card would be drawn unfaded at the
  // origin.
  const auto fade = canvas.faded(shown);
  const auto local = canvas.transformed(
      {.at = box.centre() + Vec2{0, (1 - shown) * entrance_drop}, .scale = unit * motion.press.scale()});

  // A selected card that is locked gets neither the gold edge nor the pulsing glow.
  const bool glowing = motion.selected && !card.locked();
  const double pulse = ui_pulse(anim_time);
  const double glow = 0.25 + 0.2 * pulse + 0.5 * motion.press.pulse;
  ui_oct_glow(canvas, plate, cut, 18, glowing ? Palette::gold.faded(glow) : black.faded(0.4));
  draw_picture(canvas, card, plate);
  draw_frame(canvas, card, plate, glowing);
  draw_badge(canvas, card, plate, motion, anim_time);
  // The rows stand 112, 98 and 76 units high with gaps of 8 and 14 between them. Changing one
  // distance here moves that row against its neighbours.
  draw_titles(canvas, card, row_of(plate, 334, 222));
  draw_statistics(canvas, card, row_of(plate, 214, 116));
  ui_btn(canvas, row_of(plate, 102, 26), card.call_to_action,
         {.colors = card.locked() ? disabled_button : card.colors,
          .symbol = card.locked() ? Symbol::lock : Symbol::none,
          .glow = glowing ? 0.25 + 0.35 * pulse : 0});
  // Comes last so that it darkens the whole card, button included.
  if (motion.held) ui_oct(canvas, plate, cut, black.faded(0.22));
}

}  // namespace parvaz
