// One row of the hangar's weapon list: what it offers, and how it looks.
#pragma once

#include "core/text/label.hpp"
#include "core/ui/text.hpp"
#include "core/weapon_catalog.hpp"
#include "engine/color.hpp"

namespace parvaz {

class Canvas;
struct HangarView;
struct WeaponRowLayout;

enum class WeaponRowState { locked, maxed, buy_new, upgrade };

WeaponRowState weapon_row_state(const HangarView& view, WeaponKey key);

constexpr bool is_for_sale(WeaponRowState state) {
  return state == WeaponRowState::buy_new || state == WeaponRowState::upgrade;
}

// A weapon's name keeps clear of the level caption on its right, shrunk as far as it must be.
TextStyle fitted_name_style(const Fonts& fonts, const WeaponRowLayout& row);
Rect weapon_level_caption_box(const Fonts& fonts, const WeaponRowLayout& row);

void draw_weapon_row(Canvas& canvas, const HangarView& view, WeaponKey key, const WeaponRowLayout& row,
                     const Label& name, bool button_pressed);
// A veil over the whole row.
void wash_weapon_row(Canvas& canvas, const WeaponRowLayout& row, Color color);

}  // namespace parvaz
