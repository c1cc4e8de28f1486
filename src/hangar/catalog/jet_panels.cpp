/*
 * Paints the hangar's title bar, jet frame, name plate, buttons, ratings and stocks from a
 * HangarView, keeping no animation state of its own; the screen passes in the moving values.
 * Ratings and stocks are split in two: a paint function does the drawing, and a draw function
 * decides whether a kept picture can stand in for it. Such a picture is found by its key, so the
 * key must name whatever can change the panel's look.
 */
#include "hangar/catalog/jet_panels.hpp"

#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/kept_picture.hpp"
#include "core/ui/plates.hpp"
#include "hangar/catalog/hangar_looks.hpp"
#include "hangar/catalog/hangar_view.hpp"

namespace parvaz {
namespace {

constexpr double swap_slide = 26;
constexpr double chip_side = 64;
constexpr double chip_gap = 10;
constexpr double panel_padding = 18;

// The member pointer lets one loop fetch a different figure of JetStats for each entry.
struct Rating {
  Label label;
  SpriteName icon;
  Color color;
  int JetStats::*figure;
};

// Paired by index with the result of rating_bars, so both must keep the same order; otherwise a
// label would stand over another rating's bar.
const Rating ratings[]{
    {"سرعت", "spr_icon_speed"_sprite, Palette::teal, &JetStats::speed_val},
    {"مانور", "spr_icon_maneuver"_sprite, Palette::gold, &JetStats::man_val},
    {"استحکام", "spr_icon_power"_sprite, Palette::green, &JetStats::joon_val},
    {"سوخت", "spr_icon_fuel"_sprite, Palette::blue, &JetStats::fuel_val},
};

const Label screen_title{"خرید جنگنده"};
const Label specs_label{"مشخصات کامل"};
const Label select_label{"انتخاب"};
const Label selected_label{"انتخاب شده"};
const Label buy_label{"خرید"};
const Label stocks_title{"سلاح‌های فعال"};

void draw_rarity_badge(Canvas& canvas, Vec2 left, const RarityLook& rarity) {
  const TextStyle style{.size = 28, .color = Palette::ink, .align = Align::left, .shadow = 0};
  // The text starts 44 in and the width adds 58, which leaves 14 after it: a label 80 wide gives a
  // badge of 138. Moving up by 19, half the height, centres the badge on the given point.
  const Rect badge = Rect::at(left - Vec2{0, 19}, {ui_text_width(canvas, rarity.label, style) + 58, 38});
  ui_plate(
      canvas, badge,
      {.cut = 9, .face = Paint::vertical(mix(rarity.color(), white, 0.2), rarity.face.to), .edge_width = 0});
  ui_draw_icon(canvas, "spr_icon_rarity"_sprite, left + Vec2{23, -1}, 26, {});
  ui_text(canvas, rarity.label, left + Vec2{44, 0}, style);
}

// Drawn on a button face that is already there. On the 430 wide action button the label may reach
// from 88 to 198 and the price chip starts at 216, so the two cannot meet.
void draw_offer(Canvas& canvas, const Rect& box, int price) {
  const double y = box.centre().y;
  ui_draw_icon(canvas, "spr_icon_cart"_sprite, {box.left + 48, y}, 46, {});
  ui_text(canvas, buy_label, {box.left + 88, y},
          {.size = font_sample_3,
           .color = gold_button.label,
           .align = Align::left,
           .max_width = 110,
           .shadow = 0});
  draw_price_chip(canvas, {box.right - 214, box.top + 11, box.right - 14, box.bottom - 11}, price, white);
}

// The number is the jet's real figure at once, while the bar shows the share it is given, which
// may still be gliding.
void draw_rating(Canvas& canvas, const Rect& cell, const Rating& rating, int figure, double share) {
  const double left = cell.left + 54;
  const double y = cell.top + 17;
  ui_draw_icon(canvas, rating.icon, {cell.left + 22, cell.centre().y}, 44, {});
  ui_text(canvas, rating.label, {left, y}, {.size = 29, .color = Palette::text_soft, .align = Align::left});
  ui_text(canvas, figure, {cell.right, y}, {.size = 32, .color = rating.color, .align = Align::right});
  ui_seg_bar(canvas, {left + 2, cell.bottom - 17, cell.right - 2, cell.bottom - 5}, share,
             {.fill = Paint::vertical(rating.color, mix(rating.color, black, 0.3))});
}

void draw_stock_chip(Canvas& canvas, const Rect& box, WeaponKey key, int count) {
  draw_weapon_tile(canvas, key, box);
  ui_text(
      canvas, "x" + std::to_string(count), {box.right - 3, box.bottom - 10},
      {.size = font_sample, .color = Palette::gold_light, .align = Align::right, .shadow = 0, .outline = 2});
}

void paint_ratings(Canvas& canvas, const HangarView& view, const RatingBars& bars) {
  constexpr Vec2 cell_gap{24, 8};
  const Rect& panel = view.layout.ratings;
  const Vec2 padding{panel_padding, 12};
  // Two columns and two rows share what padding and gaps leave. In a panel of 500 by 140 a cell is
  // (500 - 36 - 24) / 2 = 220 wide and (140 - 24 - 8) / 2 = 54 high.
  const Vec2 cell_size = (panel.size() - 2 * padding - cell_gap) / 2;
  const JetStats stats = view.fleet.jet_get_stats_display(view.jet);
  ui_plate(canvas, panel);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    // Even indices go left and the first two go on top, so index 2 is the lower left cell.
    const Vec2 place{i % 2 == 0 ? 0.0 : 1.0, i < 2 ? 0.0 : 1.0};
    const Rect cell = Rect::at(panel.top_left() + padding + place * (cell_size + cell_gap), cell_size);
    draw_rating(canvas, cell, ratings[i], stats.*ratings[i].figure, bars[i]);
  }
}

void paint_stocks(Canvas& canvas, const HangarView& view) {
  const Rect& panel = view.layout.stocks;
  // In a panel 140 high the chips end at 58 + 64 = 122, which leaves the usual padding of 18
  // below.
  const Rect body{panel.left + panel_padding, panel.top + 58, panel.right - panel_padding,
                  panel.top + 58 + chip_side};
  ui_plate(canvas, panel);
  ui_symbol(canvas, Symbol::diamond, {body.left + 8, panel.top + 30}, 14, Palette::gold);
  ui_text(canvas, stocks_title, {body.left + 26, panel.top + 29}, {.size = 32, .align = Align::left});

  double left = body.left;
  for (const WeaponMeta& weapon : weapon_meta_table()) {
    const int count = view.level(weapon.key);
    if (weapon.kind != WeaponKind::stock || count <= 0) continue;
    // Chips that no longer fit are left out. A body 400 wide takes five: the fifth ends at 4 * 74
    // + 64 = 360, and a sixth would reach 434.
    if (left + chip_side > body.right) break;
    draw_stock_chip(canvas, Rect::at({left, body.top}, {chip_side, chip_side}), weapon.key, count);
    left += chip_side + chip_gap;
  }
  // The position has not moved, so no chip was drawn and the row is hatched instead. The exact
  // comparison holds because the value is then an untouched copy.
  if (left == body.left) ui_hatch(canvas, body);
}

}  // namespace

RatingBars rating_bars(const JetStats& stats) {
  return {stats.speed_pct, stats.man_pct, stats.joon_pct, stats.fuel_pct};
}

void draw_title_bar(Canvas& canvas, const HangarView& view) {
  const HangarLayout& layout = view.layout;
  ui_fade_v(canvas, {0, 0, layout.gui.right, 1.5 * HangarLayout::panels_top}, black, 0.55, 0);
  ui_title(canvas, screen_title, layout.title, font_sample_3 * 1.4);
  ui_plate(canvas, layout.balance, {.cut = 14, .edge = Palette::gold.faded(0.6)});
  draw_price(canvas, view.coins, layout.balance.centre(),
             {.size = 44, .color = Palette::gold_light, .max_width = layout.balance.width() - 32});
}

void draw_jet_frame(Canvas& canvas, const HangarView& view) {
  const Rect& area = view.layout.jet_area;
  const Color color = rarity_look(view.jet.rarity).color();
  ui_fade_v(canvas, {area.left, area.bottom - 70, area.right, area.bottom}, color, 0,
            0.12 + 0.05 * view.pulse());
  ui_brackets(canvas, area, 0, 46, 3, color.faded(0.85));
}

void draw_name_plate(Canvas& canvas, const HangarView& view, const Paragraph& description, double swap) {
  const HangarLayout& layout = view.layout;
  const Rect& plate = layout.name_plate;
  const RarityLook& rarity = rarity_look(view.jet.rarity);
  ui_plate(canvas, plate,
           {.cut = 14, .face = Paint::horizontal(Palette::ink.faded(0.92), Palette::ink.faded(0.72))});
  canvas.rect({plate.left + 3, plate.top + 16, plate.left + 8, plate.bottom - 16}, rarity.face);

  // The plate and its rarity stripe are already drawn and stay still; from here on the contents
  // move. A swap of 1 puts them 26 to the left at an opacity of 0.2, 0.5 gives 13 and 0.6, and 0
  // leaves them in place and opaque.
  const auto sliding = canvas.transformed({.at = {-swap_slide * swap, 0}});
  const auto fading = canvas.faded(1 - 0.8 * swap);
  const Label name{view.jet.name_fa};
  const TextStyle style{.size = font_sample_2 * 1.5, .align = Align::left, .max_width = 360};
  ui_text(canvas, name, layout.name, style);
  // The name is measured in the style it was drawn with, so the badge follows 20 after it whatever
  // its length.
  draw_rarity_badge(canvas, layout.name + Vec2{ui_text_width(canvas, name, style) + 20, 0}, rarity);
  description.draw(
      canvas, layout.description,
      {.size = font_sample_2 * 0.85, .color = Palette::text_soft, .align = Align::left, .bold = false});
}

void draw_specs_button(Canvas& canvas, const HangarView& view, bool pressed) {
  const Rect& box = view.layout.specs_button;
  ui_btn(canvas, box, {}, {.colors = dark_button, .pressed = pressed});
  ui_draw_icon(canvas, "spr_icon_info"_sprite, {box.left + 28, box.centre().y}, 30, {});
  // Shifted to make room for the icon: on a button 230 wide the text may span 52 to 214, while the
  // icon ends at 43.
  ui_text(canvas, specs_label, box.centre() + Vec2{18, 0}, {.size = 30, .max_width = box.width() - 68});
}

void draw_arrow(Canvas& canvas, const HangarView& view, const Rect& box, bool pressed) {
  ButtonColors colors = dark_button;
  colors.symbol = rarity_look(view.jet.rarity).color();
  // A box left of the preview turns the symbol around, so one function serves both arrows.
  const double outward = box.centre().x < view.layout.preview.x ? 180 : 0;
  ui_btn(canvas, box, {},
         {.colors = colors, .symbol = Symbol::play, .symbol_angle = outward, .pressed = pressed});
}

void draw_action_button(Canvas& canvas, const HangarView& view, bool pressed, double success) {
  const Rect& box = view.layout.action_button;
  // The pulsing glow serves jets that can be bought or selected; an already selected one replaces
  // it below with a steady 0.1.
  ButtonStyle style{.text_size = 44, .glow = 0.18 + 0.2 * view.pulse() + 0.3 * success, .pressed = pressed};
  if (!view.owned()) {
    // The label stays empty because draw_offer fills the face afterwards, with cart, word and
    // price.
    ui_btn(canvas, box, {}, style);
    draw_offer(canvas, box, view.jet.price);
  } else if (view.selected()) {
    style.colors = green_button;
    style.glow = 0.1;
    ui_btn(canvas, box, selected_label, style);
    ui_draw_icon(canvas, "spr_icon_check"_sprite, {box.left + 48, box.centre().y}, 42, {});
  } else {
    style.colors = blue_button;
    ui_btn(canvas, box, select_label, style);
  }
}

void draw_ratings(Canvas& canvas, const HangarView& view, const RatingBars& bars) {
  // While the bars are still moving each frame differs, so the panel is painted directly. The
  // comparison is exact: a kept picture is used once the bars have landed on their targets.
  if (bars != rating_bars(view.fleet.jet_get_stats_display(view.jet)))
    return paint_ratings(canvas, view, bars);
  // The key holds the jet and the two upgrade levels that tell its pictures apart. An upgrade that
  // newly affects these figures has to join it, or the old picture would go on being shown.
  const auto picture =
      picture_key("ratings", {view.jet.id, view.level(WeaponKey::speed), view.level(WeaponKey::joon)});
  draw_kept(canvas, picture, view.layout.ratings, [&] { paint_ratings(canvas, view, bars); });
}

void draw_stocks(Canvas& canvas, const HangarView& view) {
  // The jet's id is not needed in the key: the chips depend on the levels alone, so jets with
  // equal levels can share a picture.
  draw_kept(canvas, picture_key("stocks", view.fleet[view.jet].levels.values), view.layout.stocks,
            [&] { paint_stocks(canvas, view); });
}

}  // namespace parvaz
