/*
 * Paints the bar from back to front, taking every position from the `ItemBarLayout` it is given
 * and scaling fixed sizes by its `k`. Nothing is remembered between frames: what changes, such as
 * the stock, the coins left, the active tab or a chevron's brightness, comes in as an argument.
 * The functions do not depend on one another, but the caller's order decides what covers what, and
 * the tabs and cards lie over the panel.
 */
#include "base/item_bar_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/gfx/canvas.hpp"

namespace parvaz {
namespace {

constexpr Color short_color = rgb(0xFF786E);  // a price that cannot be paid, coins below 0, no main items
constexpr Color steel_top = rgb(0x3E4A5E);
constexpr Color steel_bottom = rgb(0x1E2532);
constexpr double dimmed = 0.55;

}  // namespace

void draw_bar_panel(Canvas& canvas, const ItemBarLayout& bar) {
  const double k = bar.k;
  const Rect panel{0, bar.py1, bar.gui.x, bar.gui.y};
  // A shadow over the board just above the panel, from clear at its top to 0.45 black where the
  // panel begins.
  ui_fade_v(canvas, {0, bar.py1 - 40 * k, bar.gui.x, bar.py1}, black, 0, 0.45);
  canvas.rect(panel, Paint::vertical(rgb(0x1A2130).faded(0.97), rgb(0x080B11).faded(0.99)));
  ui_hatch(canvas, panel, 34 * k, 2 * k, white.faded(0.025));
  canvas.rect({0, bar.py1, bar.gui.x, bar.py1 + 4 * k}, Paint::vertical(Palette::steel, rgb(0x3A4556)));
  const double middle = bar.gui.x / 2;
  // The brighter strip drawn next is 60 k shorter at each end, so dark gold shows on both sides of
  // it.
  canvas.rect({middle - 260 * k, bar.py1, middle + 260 * k, bar.py1 + 4 * k}, Palette::gold_dark);
  canvas.rect({middle - 200 * k, bar.py1, middle + 200 * k, bar.py1 + 4 * k}, Palette::gold);
  ui_rivets(canvas, {14 * k, bar.py1 + 14 * k, bar.gui.x - 14 * k, bar.py1 + 14 * k}, 5 * k);
}

void draw_bar_tab(Canvas& canvas, const ItemBarLayout& bar, int index, const Label& label, bool active,
                  double time) {
  const double k = bar.k;
  const Rect box = bar.tab_box(index);
  if (active) {
    // The strength swings between 0.10 and 0.60, one full swing in about 113 frames.
    ui_oct_glow(canvas, box, 12 * k, 16 * k, Palette::gold.faded(0.35 + 0.25 * std::sin(time / 18)));
    ui_oct(canvas, box, 12 * k, Paint::vertical(Palette::gold_light, rgb(0xC8942A)));
    ui_oct_line(canvas, box, 12 * k, 2 * k, Palette::gold_light);
  } else {
    ui_oct(canvas, box, 12 * k, Paint::vertical(steel_top, steel_bottom));
    ui_oct_line(canvas, box, 12 * k, 2 * k, Palette::steel.faded(0.8));
  }
  // The width limit leaves 11 k free on each side, so a long label stays clear of the cut corners.
  ui_text(canvas, label, box.centre(),
          {.size = font_sample_2 * 0.95 * k,
           .color = active ? Palette::text_on_gold : Palette::text,
           .max_width = bar.tw - 22 * k,
           .shadow = active ? 0 : 0.7});
}

void draw_item_card(Canvas& canvas, const ItemBarLayout& bar, const CardLook& look, Vec2 centre) {
  const double k = bar.k;
  // The same test of stock and price as `ItemCard::enabled`, so a card looks dim when a press on
  // it would do nothing. A price equal to the coins left still passes; change both together.
  const bool affordable = look.stock > 0 && look.price <= look.coins_left;
  // Held to the end of the function, so the picture, the texts and the badge are dimmed with the
  // card.
  const auto fade = canvas.faded(affordable ? 1 : dimmed);
  const Rect box = Rect::around(centre, {bar.cw, bar.ch});
  if (look.selected) ui_oct_glow(canvas, box, 14 * k, 14 * k, Palette::green.faded(0.6));
  ui_oct(canvas, box, 14 * k, Paint::vertical(rgb(0x2A3446), rgb(0x121722)));
  canvas.rect({box.left + 6 * k, box.bottom - 40 * k, box.right - 6 * k, box.bottom - 6 * k},
              black.faded(0.45));
  // Being held wins over being affordable: a selected card is green in either case.
  const Color edge = look.selected ? Palette::green : affordable ? Palette::gold : Palette::steel;
  ui_oct_line(canvas, box, 14 * k, 2.5 * k, edge);

  // The picture takes what the label above and the price strip below leave free. On a card 196 k
  // high it is 100 k high, from 44 k to 144 k, and the strip starts at 156 k. The lower limits of
  // 1 keep its size positive on a very small card.
  const Rect picture = Rect::around({centre.x, box.top + 44 * k + (bar.ch - 96 * k) / 2},
                                    {std::max(1.0, bar.cw - 26 * k), std::max(1.0, bar.ch - 96 * k)});
  ui_picture_fit(canvas, look.sprite, picture, {.color = affordable ? white : rgb(0x8A8F98)});

  ui_text(canvas, look.label, {centre.x, box.top + 22 * k},
          {.size = font_sample_2 * 0.72 * k, .max_width = bar.cw - 16 * k});
  ui_price(canvas, look.price, {centre.x, box.bottom - 23 * k},
           {.size = font_sample_2 * 0.72 * k,
            .color = affordable ? Palette::gold : short_color,
            .max_width = bar.cw - 30 * k});

  // A stored base that held more than the stock allows shows a negative count here, such as x-2,
  // on the red badge.
  const Label stock = "x" + std::to_string(look.stock);
  const TextStyle badge_text{.size = font_sample_2 * 0.6 * k, .color = white, .shadow = 0};
  // Measured before the badge is drawn, in the same style as the text, so the badge widens with
  // the digits.
  const double badge_w = ui_text_width(canvas, stock, badge_text) + 14 * k;
  const Rect badge = Rect::at({box.left + 6 * k, box.top + 40 * k}, {badge_w, 30 * k});
  ui_oct(canvas, badge, 6 * k,
         look.stock > 0 ? Paint::vertical(rgb(0x4CC476), rgb(0x23874A))
                        : Paint::vertical(rgb(0xE25A50), rgb(0x9A2A24)));
  ui_text(canvas, stock, badge.centre(), badge_text);
}

void draw_top_bar(Canvas& canvas, const ItemBarLayout& bar, int coins_left, int main_items) {
  const double k = bar.k;
  // Centred 560 k wide, and split by the line in the middle: coins on the right half, main items
  // on the left. In each half the caption stands to the right of its number, as the text reads
  // from right to left.
  const Rect plate = Rect::at({bar.gui.x / 2 - 280 * k, 22 * k}, {560 * k, 64 * k});
  ui_plate(canvas, plate, {.cut = 14 * k, .edge = Palette::gold.faded(0.6), .shadow = 0.5});
  const double middle = plate.centre().x;
  canvas.rect({middle - 1 * k, plate.top + 12 * k, middle + 1 * k, plate.bottom - 12 * k},
              Palette::steel.faded(0.7));
  const TextStyle caption{
      .size = font_sample_2 * 0.8 * k, .color = Palette::text_soft, .align = Align::right};
  const double y = plate.centre().y;
  ui_text(canvas, "سکه", {plate.right - 22 * k, y}, caption);
  ui_coin(canvas, {middle + 130 * k, y}, 13 * k);
  // Aligned right, so a longer number grows toward the dividing line and never under the coin
  // beside it.
  ui_text(canvas, coins_left, {middle + 108 * k, y},
          {.size = font_sample_2 * 0.8 * k,
           .color = coins_left >= 0 ? Palette::gold : short_color,
           .align = Align::right});
  ui_text(canvas, "ایتم‌های اصلی", {middle - 22 * k, y}, caption);
  ui_text(canvas, main_items, {plate.left + 24 * k, y},
          {.size = font_sample_2 * 0.8 * k,
           .color = main_items > 0 ? Palette::green : short_color,
           .align = Align::left});
}

void draw_bar_chevron(Canvas& canvas, const ItemBarLayout& bar, Vec2 centre, int direction,
                      double brightness) {
  const double k = bar.k;
  // Keeps the chevron visible however low a brightness is passed in.
  const double lit = std::max(0.4, brightness);
  const Rect plate = Rect::around(centre, {60 * k, 140 * k});
  ui_oct(canvas, plate, 12 * k,
         Paint::vertical(rgb(0x1C2330).faded(0.55 * lit), rgb(0x0A0E14).faded(0.55 * lit)));
  ui_oct_line(canvas, plate, 12 * k, 2 * k, Palette::steel.faded(0.55 * lit));
  const double heading = direction < 0 ? 0 : 180;
  // The arrow is shifted 9 k off the plate's centre: to the right for direction -1, to the left
  // otherwise.
  ui_chevron(canvas, centre + Vec2{direction < 0 ? 9 * k : -9 * k, 0}, 22 * k, heading, 6 * k,
             Palette::gold.faded(lit));
}

}  // namespace parvaz
