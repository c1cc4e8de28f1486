// The fourteen jets: fixed data only. What the player owns of them is in fleet.hpp.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/weapon_catalog.hpp"
#include "engine/asset_name.hpp"

namespace parvaz {

inline constexpr int jet_count = 14;

enum class Rarity { common, rare, legendary };

// A weapon as one jet carries it.
struct JetWeapon {
  WeaponKey key{};
  int start_level = 0;  // every player has at least this once the hangar has opened
  int max_level = 0;
  int base_cost = 0;  // coins for the first level

  const WeaponMeta& meta() const { return weapon_meta_table()[key]; }
};

struct JetConfig {
  int id;                        // its place in the catalog, and the value of `air_select`
  std::string_view stat_suffix;  // names the jet in save keys and to the server
  std::string_view name_fa;      // in Latin letters
  Rarity rarity;
  int price;  // coins; the jet that costs nothing is always owned
  SpriteName preview_sprite;
  SpriteName flight_sprite;
  std::string_view desc_fa;  // unshaped
  PerWeapon<JetWeapon> weapons;
};

const std::array<JetConfig, jet_count>& jet_get_catalog();

// Null when no jet has that id or suffix.
const JetConfig* jet_find_config(int id);
const JetConfig* jet_find_by_suffix(std::string_view stat_suffix);

// The starter jet, the F-7M, stands in for an id that no jet has.
const JetConfig& jet_config_or_starter(int id);

// The names by which the server and the coin ledger know a jet's ownership ("level_air_f5") and one of its
// weapon levels ("number_bomb1_f5").
std::string level_var(const JetConfig& jet);
std::string level_var(const JetConfig& jet, WeaponKey key);

// The price in coins of going from `level` to the next.
int jet_weapon_cost(const JetWeapon& weapon, int level);

enum class WeaponButtonState { maxed, buy_new, upgrade };
WeaponButtonState jet_weapon_button_state(const JetWeapon& weapon, int level);

}  // namespace parvaz
