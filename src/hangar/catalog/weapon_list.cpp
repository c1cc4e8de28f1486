/*
 * Shows a scrolling panel of weapon rows and reports which row was tapped and what the tap asks
 * for. Both the tap and the drawing of a held row go through row_under, so the row that lights up
 * under a finger is judged by the same test as the one that acts. The list carries out no purchase
 * itself: it returns the wish, and its caller starts and fades the gold flash.
 */
#include "hangar/catalog/weapon_list.hpp"

#include "core/sounds.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "hangar/catalog/hangar_view.hpp"

namespace parvaz {
namespace {

constexpr double flash_fade = 0.1;  // the share lost in a frame

struct LegendEntry {
  Label label;
  Paint swatch;
};

const Label panel_title{"تجهیزات و سلاح‌ها"};
const LegendEntry legend[]{{"خرید/قابل خرید", Palette::green_face},
                           {"ارتقا/قابل ارتقا", Palette::orange_face}};

// `point` is measured from the top-left corner of the unscrolled list.
std::optional<WeaponList::Touched> row_under(std::optional<Vec2> point, const HangarView& view) {
  using enum WeaponList::Wish;
  // No point, or a height that belongs to no row, gives an empty result.
  const auto key = point ? HangarLayout::row_at(point->y) : std::nullopt;
  if (!key) return std::nullopt;

  // The row is laid out without the scroll offset, because the point is measured in the unscrolled
  // list too. Mixing in the offset on one side would shift the hit areas as the list scrolls.
  const WeaponRowLayout row = view.layout.row(*key);
  const Vec2 at = view.layout.weapon_list.top_left() + *point;
  if (row.button.contains(at))
    return {{*key, is_for_sale(weapon_row_state(view, *key)) ? purchase : nothing}};
  // A touch elsewhere on the row still names its weapon, with the wish nothing, so that draw_rows
  // can wash it.
  return {{*key, distance(at, row.info) <= WeaponRowLayout::info_reach ? description : nothing}};
}

void draw_header(Canvas& canvas, const Rect& header) {
  const double y = header.centre().y + 2;
  ui_text(canvas, panel_title, {header.left + 30, y},
          {.size = 40, .color = Palette::gold, .align = Align::left, .max_width = 280});

  const TextStyle style{.size = 25, .color = Palette::text_dim, .align = Align::right, .max_width = 140};
  double right = header.right - 30;
  for (const LegendEntry& entry : legend) {
    canvas.rounded_rect(Rect::around({right - 8, y}, {16, 16}), 3, entry.swatch);
    ui_text(canvas, entry.label, {right - 24, y}, style);
    // The entries run from right to left. The text ends 24 units left of the entry's start, so a
    // step of its width plus 44 leaves a gap of 20 before the next swatch.
    right -= ui_text_width(canvas, entry.label, style) + 44;
  }
  ui_fade_h(canvas, {header.left + 20, header.bottom - 1, header.right - 20, header.bottom + 1},
            Palette::gold, 0.8, 0);
}

}  // namespace

WeaponList::WeaponList() {
  for (const WeaponMeta& weapon : weapon_meta_table()) names[weapon.key] = weapon.label_fa;
}

std::optional<WeaponList::Touched> WeaponList::step(Game& game, const HangarView& view) {
  scroller.step(game.input, view.layout.weapon_list, HangarLayout::list_length);
  if (scroller.grabbed()) play_scroll_sfx(game);
  return row_under(scroller.tap(), view);
}

void WeaponList::flash(WeaponKey key) {
  flashed = key;
  row_flash = 1;
}

void WeaponList::fade_flash() {
  // A tenth of the flash goes in a frame: 1, then 0.9, then 0.81.
  row_flash = ease_toward(row_flash, 0, flash_fade, 0.01);
}

void WeaponList::draw(Canvas& canvas, const HangarView& view) const {
  const Rect& list = view.layout.weapon_list;
  ui_plate(canvas, view.layout.weapon_panel, {.cut = 14, .brackets = Palette::gold, .bracket_arm = 44});
  draw_header(canvas, view.layout.weapon_header);
  draw_rows(canvas, view);
  scroller.draw_bar(canvas, {list.right - 9, list.top + 4, list.right - 5, list.bottom - 64});
}

void WeaponList::draw_rows(Canvas& canvas, const HangarView& view) const {
  const Rect& list = view.layout.weapon_list;
  const auto inside = canvas.clipped({list.left, list.top - 2, list.right, list.bottom});
  const auto held = row_under(scroller.pressed_point(), view);
  for (const JetWeapon& weapon : view.jet.weapons) {
    const WeaponRowLayout row = view.layout.row(weapon.key, offset());
    if (!row.plate.overlaps(list)) continue;

    const bool pressed = held && held->key == weapon.key;
    // A held button with nothing to sell does not count as pressed, so the row gets the white wash
    // instead.
    const bool button_pressed = pressed && held->wish == Wish::purchase;
    draw_weapon_row(canvas, view, weapon.key, row, names[weapon.key], button_pressed);
    if (pressed && !button_pressed) wash_weapon_row(canvas, row, white.faded(0.05));
    // The test of row_flash matters before the first purchase, when flashed already holds a
    // default key.
    if (weapon.key == flashed && row_flash > 0)
      wash_weapon_row(canvas, row, Palette::gold.faded(0.35 * row_flash));
  }
}

}  // namespace parvaz
