/*
 * Works out what a weapon row offers and paints it to match. The state comes from the ownership of
 * the jet and the weapon's level, and it then picks the label, accent and button colours from one
 * table. The steady part of a row is painted through a picture key, while a press or a wash is
 * laid over it afterwards. The name is fitted against the measured level caption, so the two do
 * not run into each other.
 */
#include "hangar/catalog/weapon_row.hpp"

#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/kept_picture.hpp"
#include "core/ui/plates.hpp"
#include "hangar/catalog/hangar_looks.hpp"
#include "hangar/catalog/hangar_view.hpp"

namespace parvaz {
namespace {

constexpr double row_cut = 16;
// A weapon with more levels than this still gets 20 segments; the fill remains the true share of
// its levels.
constexpr int most_segments = 20;

struct StateLook {
  Label label;
  Paint accent;
  ButtonColors button;
};

constexpr Paint grey_accent = Paint::vertical(rgb(0x464E5F), rgb(0x2A303E));

const Label level_caption{"سطح"};
const TextStyle caption_style{.size = font_sample, .color = Palette::text_dim};
const TextStyle name_style{.size = font_sample_2 * 1.15, .align = Align::left};
constexpr double name_clearance = 16 * WeaponRowLayout::unit;  // between the name and the level caption
// By WeaponRowState.
const StateLook state_looks[]{
    {"قفل است", grey_accent, {Palette::block_face, Palette::border, Palette::text_dim}},
    {"حداکثر", grey_accent, {grey_accent, Palette::steel, Palette::text_soft}},
    {"خرید", Palette::green_face, green_button},
    {"ارتقا", Palette::orange_face, orange_button},
};

const StateLook& look_of(WeaponRowState state) {
  // The enum's value is the index, so the table has to keep the order locked, maxed, buy_new,
  // upgrade and hold an entry for each.
  return state_looks[static_cast<int>(state)];
}

void draw_plate(Canvas& canvas, const Rect& plate, WeaponRowState state) {
  const Paint& accent = look_of(state).accent;
  ui_plate(canvas, plate,
           {.cut = row_cut,
            .face = Paint::vertical(rgb(0x1C2332), rgb(0x10141E)),
            .edge = is_for_sale(state) ? accent.from.faded(0.5) : Palette::border,
            .highlight = 0});
  canvas.rect({plate.left + 3, plate.top + row_cut + 4, plate.left + 8, plate.bottom - row_cut - 4}, accent);
}

void draw_level(Canvas& canvas, const WeaponRowLayout& row, int level, int max_level) {
  // The cast keeps the fraction, so level 3 of 5 fills 0.6 of the bar. A maximum of 0 is divided
  // as 1, which avoids a division by zero.
  ui_seg_bar(canvas, row.bar, static_cast<double>(level) / std::max(1, max_level),
             {.count = std::clamp(max_level, 1, most_segments)});
  ui_text(canvas, level_caption, row.caption, caption_style);
  ui_text(canvas, tight_ratio_text(level, max_level), row.count,
          {.size = 30, .max_width = WeaponRowLayout::count_width});
}

void draw_button(Canvas& canvas, const Rect& box, WeaponRowState state, int cost, bool affordable) {
  const StateLook& look = look_of(state);
  // Gives a point on the button's middle line by its share of the height: 0 is the top edge and 1
  // the bottom.
  const auto at_height = [&](double share) { return Vec2{box.centre().x, mix(box.top, box.bottom, share)}; };
  TextStyle text{.color = look.button.label, .max_width = box.width() - 24, .shadow = 0};
  ui_btn(canvas, box, {}, {.colors = look.button});

  if (is_for_sale(state)) {
    ui_text(canvas, look.label, at_height(0.3), text);
    const Rect chip = Rect::around(at_height(0.72), {box.width() - 20, 36});
    draw_price_chip(canvas, chip, cost, affordable ? white : Palette::red_light);
  } else if (state == WeaponRowState::locked) {
    ui_draw_icon(canvas, "spr_icon_lock"_sprite, at_height(0.32), 36, {});
    text.size = 30;
    ui_text(canvas, look.label, at_height(0.73), text);
  } else {
    ui_text(canvas, look.label, box.centre(), text);
  }
}

}  // namespace

TextStyle fitted_name_style(const Fonts& fonts, const WeaponRowLayout& row) {
  // The caption is centred on its point, so half its measured width leads to its left edge.
  const double caption_left = row.caption.x - ui_text_size(fonts, level_caption, caption_style).x / 2;
  TextStyle style = name_style;
  // The narrower of two limits wins: the name's box, or the space up to the caption less the
  // clearance. With the name starting at 100, the caption at 300 and a clearance of 16, the second
  // limit is 184.
  style.max_width = std::min(row.name.width(), caption_left - name_clearance - row.name.left);
  return style;
}

Rect weapon_level_caption_box(const Fonts& fonts, const WeaponRowLayout& row) {
  return Rect::around(row.caption, ui_text_size(fonts, level_caption, caption_style));
}

WeaponRowState weapon_row_state(const HangarView& view, WeaponKey key) {
  // Ownership is tested first, so the rows of a jet that is not owned are locked whatever the
  // weapon's level.
  if (!view.owned()) return WeaponRowState::locked;
  const WeaponButtonState state = jet_weapon_button_state(view.jet.weapons[key], view.level(key));
  if (state == WeaponButtonState::maxed) return WeaponRowState::maxed;
  return state == WeaponButtonState::buy_new ? WeaponRowState::buy_new : WeaponRowState::upgrade;
}

void draw_weapon_row(Canvas& canvas, const HangarView& view, WeaponKey key, const WeaponRowLayout& row,
                     const Label& name, bool button_pressed) {
  const WeaponRowState state = weapon_row_state(view, key);
  const bool affordable = view.coins >= view.cost(key);
  // The row's state needs no place in the key, since it follows from the jet, the weapon, the
  // level and the ownership that are there. The balance enters just as affordable: with a cost of
  // 500, going from 700 to 600 coins keeps the picture, and going to 400 changes it.
  const auto picture = picture_key(
      "weapon row", {view.jet.id, static_cast<int>(key), view.level(key), view.owned(), affordable});
  draw_kept(canvas, picture, row.plate, [&] {
    draw_plate(canvas, row.plate, state);
    draw_weapon_tile(canvas, key, row.icon);
    ui_text(canvas, name, {row.name.left, row.name.centre().y}, fitted_name_style(canvas.fonts(), row));
    draw_level(canvas, row, view.level(key), view.jet.weapons[key].max_level);
    ui_draw_icon(canvas, "spr_icon_info"_sprite, row.info, 2 * WeaponRowLayout::info_radius, {});
    draw_button(canvas, row.button, state, view.cost(key), affordable);
  });
  // The press is a veil over the kept picture, so a touch does not call for another picture of the
  // row.
  if (button_pressed) ui_oct(canvas, row.button, 14, black.faded(0.22));
}

void wash_weapon_row(Canvas& canvas, const WeaponRowLayout& row, Color color) {
  ui_oct(canvas, row.plate, row_cut, color);
}

}  // namespace parvaz
