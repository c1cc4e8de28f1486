// The four stocks that the weapon boost raises, in the order of its cards from the left.
#pragma once

#include <array>
#include <optional>

#include "battle/loadout.hpp"
#include "core/weapon_catalog.hpp"
#include "engine/asset_name.hpp"
#include "hangar/boost/boost_layout.hpp"

namespace parvaz {

struct BoostRow {
  std::string_view title;  // unshaped
  WeaponKey weapon;        // the jet's own stock
  int Loadout::*stock;     // the battle's
  std::optional<int> WeaponBoost::*slot;
  int first_price = 0;  // coins
  int extra_max = 20;   // pieces, or rounds of the gun, above the jet's own
  int step = 1;         // gained by a tap
  SpriteName icon;
};

const std::array<BoostRow, boost_row_count>& boost_rows();

}  // namespace parvaz
