/*
 * Gives the jets their fresh levels, works out the bars of a jet's card, raises levels to the
 * catalog's start levels and records which jet flies. All but the fresh table work on the shared
 * `Fleet`, whose jets are indexed by catalog id, so the rows of `fresh_weapon_levels` must keep
 * the catalog's order.
 */
#include "core/fleet.hpp"

#include <algorithm>
#include <cmath>

#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/geometry.hpp"

namespace parvaz {
namespace {

// speed, joon, radar, bomb, raket, terbar, hdaet and khosh; the five newer kinds start at 0.
// clang-format off
constexpr std::array<int, weapon_count> fresh_weapon_levels[jet_count]{
    { 4, 25,  1,  1,  2, 40,  0,  0},  // f7
    { 5, 30,  1,  2,  3, 45,  0,  0},  // f5
    { 6, 35,  1,  3,  3, 50,  1,  1},  // mrj
    { 6, 40,  1,  4,  4, 55,  1,  1},  // f4
    { 6, 45,  1,  7,  4, 55,  1,  2},  // su24
    { 7, 50,  1,  5,  5, 60,  3,  2},  // mig29
    { 7, 55,  1,  5,  6, 65,  5,  3},  // f14
    { 8, 60,  1,  6,  6, 70,  4,  3},  // j10
    { 9, 65,  1,  7,  7, 75,  4,  4},  // f16
    { 9, 70,  1,  9,  8, 80,  5,  5},  // f15
    {10, 75,  1,  8,  9, 85,  6,  4},  // su35
    {10, 80,  1,  7,  8, 80,  7,  4},  // j20
    {11, 85,  1,  8,  9, 90,  7,  5},  // su57
    {11, 90,  1,  9,  9, 90,  8,  5},  // f35
};
// clang-format on

constexpr int full_bar_figure = 1000;

// The fuel bar shows a figure that grows with the jet's price.
constexpr int base_fuel_figure = 600;
constexpr int coins_per_fuel_point = 250;
constexpr double full_fuel_figure = 1400;

// Rounds to the nearest point: level 4 of 7 is a share of 0.571 and shows 571.
int bar_figure(double share) {
  return static_cast<int>(std::lround(share * full_bar_figure));
}

}  // namespace

std::array<JetValues, jet_count> aircraft_registry() {
  std::array<JetValues, jet_count> jets;
  for (std::size_t id = 0; id < jets.size(); ++id)
    jets[id] = {.owned = id == 0, .levels = {fresh_weapon_levels[id]}};
  return jets;
}

JetStats Fleet::jet_get_stats_display(const JetConfig& jet) const {
  const auto share_of = [&](WeaponKey key) {
    return clamp01(static_cast<double>((*this)[jet].levels[key]) / jet.weapons[key].max_level);
  };
  const double speed = share_of(WeaponKey::speed);
  const double joon = share_of(WeaponKey::joon);
  const double manoeuvre = (speed + joon) / 2;
  // Whole-number division: a price of 190000 gives 600 + 760 = 1360, a bar 97% full, and the free
  // jet shows 600.
  const int fuel = base_fuel_figure + jet.price / coins_per_fuel_point;
  return {.speed_pct = speed,
          .speed_val = bar_figure(speed),
          .man_pct = manoeuvre,
          .man_val = bar_figure(manoeuvre),
          .joon_pct = joon,
          .joon_val = bar_figure(joon),
          .fuel_pct = clamp01(fuel / full_fuel_figure),
          .fuel_val = fuel};
}

void jet_apply_start_floor(Game& game, std::optional<WeaponKey> only) {
  auto& fleet = game.state<Fleet>();
  // A copy to compare with, so that however many levels rise the file is written once, and not at
  // all when none does.
  const auto before = fleet.jets;
  for (const JetConfig& jet : jet_get_catalog()) {
    for (const JetWeapon& weapon : jet.weapons) {
      int& level = fleet[jet].levels[weapon.key];
      // Levels are never lowered: the f5's fresh speed of 5 rises to 6, but the f35's 11 stays
      // above its start level of 10. Jets not yet owned are raised too.
      if (!only || weapon.key == *only) level = std::max(level, weapon.start_level);
    }
  }
  if (fleet.jets != before) save_all_aircraft(game);
}

void jet_save_global_progress(Game& game, const JetConfig& jet) {
  // Must come before the save below, which reads the selection from `Fleet`.
  game.state<Fleet>().air_select = jet.id;
  save_coins(game);
  save_selected_jet(game);
}

}  // namespace parvaz
