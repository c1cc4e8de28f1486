/*
 * Holds the table that drives both the buying and the drawing of the boost cards. Member pointers
 * tell start() which stock and which boost slot a row writes, so a row needs no code of its own.
 * Rows without extra_max or step take the defaults, 20 pieces and one a tap.
 */
#include "hangar/boost/boost_rows.hpp"

namespace parvaz {
namespace {

// clang-format off
constexpr std::array<BoostRow, boost_row_count> rows{{
    {.title = "تیر", .weapon = WeaponKey::terbar, .stock = &Loadout::number_terbar,
     .slot = &WeaponBoost::number_terbar, .first_price = 40, .extra_max = 400, .step = 20,
     .icon = "spr_weapon_bullet"_sprite},
    {.title = "راکت", .weapon = WeaponKey::raket, .stock = &Loadout::number_racket1,
     .slot = &WeaponBoost::number_racket1, .first_price = 100, .icon = "spr_weapon_rocket"_sprite},
    {.title = "بمب", .weapon = WeaponKey::bomb, .stock = &Loadout::number_bomb1,
     .slot = &WeaponBoost::number_bomb1, .first_price = 200, .icon = "spr_weapon_bomb"_sprite},
    {.title = "موشک هدایت‌شونده", .weapon = WeaponKey::hdaet, .stock = &Loadout::number_hdraket,
     .slot = &WeaponBoost::number_hdraket, .first_price = 400, .icon = "spr_weapon_guided_missile"_sprite},
}};
// clang-format on

}  // namespace

// The table lasts for the whole run, so references to it and its rows stay valid.
const std::array<BoostRow, boost_row_count>& boost_rows() {
  return rows;
}

}  // namespace parvaz
