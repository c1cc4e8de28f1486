/*
 * Holds the catalogues of jets and levels to known figures, and the angle helpers to their edge
 * cases. The jet tests go from base costs through prices and button states to the stat bars, which
 * a Fleet works out from its stored levels. No world is opened: the catalogues are read directly
 * and a Fleet is built on the spot.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/angles.hpp"
#include "core/fleet.hpp"
#include "core/level_catalog.hpp"

namespace parvaz {
namespace {

TEST(JetCatalog, BaseCostsAreExactButForTheKnownCellsThatFloorOneLower) {
  // In percent and indexed by jet id, so its order must follow the ids.
  constexpr int multiplier_percent[jet_count]{80,  100, 115, 125, 138, 148, 165,
                                              178, 188, 205, 220, 238, 260, 280};
  const std::set<std::string> one_lower{
      "mrj radar",   "mrj raket",  "mrj terbar", "mrj khosh",  "mrj fire",  "su24 joon",  "su24 raket",
      "su24 terbar", "su24 multi", "su24 fire",  "su24 flare", "f15 radar", "f15 bomb",   "f15 raket",
      "f15 terbar",  "f15 hdaet",  "f15 khosh",  "f15 fire",   "f35 raket", "f35 terbar", "f35 fire"};
  for (const JetConfig& jet : jet_get_catalog()) {
    for (const JetWeapon& weapon : jet.weapons) {
      const std::string cell = std::string{jet.stat_suffix} + " " + std::string{weapon.meta().name};
      // Worked in whole numbers, so the division drops the fraction and adds no floating-point
      // error of its own.
      const int on_paper = weapon.meta().base_cost * multiplier_percent[jet.id] / 100;
      // The lookup gives true or false, which takes 1 or 0 off the paper cost.
      EXPECT_EQ(weapon.base_cost, on_paper - one_lower.contains(cell)) << cell;
      EXPECT_LE(weapon.start_level, weapon.max_level) << cell;
    }
  }
}

TEST(JetCatalog, PricesGrowWithTheLevelFasterForUpgradesThanForStocks) {
  // Two levels raise the bomb's price by 28 percent, from 1800 to 2304.
  EXPECT_EQ(jet_weapon_cost(jet_find_config(1)->weapons[WeaponKey::bomb], 0), 1800);
  EXPECT_EQ(jet_weapon_cost(jet_find_config(1)->weapons[WeaponKey::bomb], 2), 2304);
  EXPECT_EQ(jet_weapon_cost(jet_find_config(0)->weapons[WeaponKey::speed], 4), 3392);
}

TEST(JetCatalog, TheStarterStandsInForUnknownIds) {
  // Below the range, the first id past its end, and far beyond. The search gives null for each,
  // while the Fleet falls back to the starter jet.
  for (const int id : {-1, jet_count, 99}) {
    EXPECT_EQ(jet_find_config(id), nullptr);
    EXPECT_EQ(Fleet{.air_select = id}.jet_get_selected_config().flight_sprite, "f7_b1_sp"_sprite);
  }
  EXPECT_EQ(jet_find_by_suffix("su57")->flight_sprite, "pakfa_b1_sp"_sprite);
}

TEST(JetCatalog, OnlyAnEmptyStockThatCanGrowIsOfferedAsNew) {
  using enum WeaponButtonState;
  EXPECT_EQ(jet_weapon_button_state({.key = WeaponKey::bomb, .max_level = 2}, 0), buy_new);
  EXPECT_EQ(jet_weapon_button_state({.key = WeaponKey::bomb, .max_level = 2}, 1), upgrade);
  // A stock that cannot grow is maxed even when empty, so the limit is tested ahead of the empty
  // stock.
  EXPECT_EQ(jet_weapon_button_state({.key = WeaponKey::bomb, .max_level = 0}, 0), maxed);
  // The radar is no stock, so level 0 is offered as an upgrade and not as new.
  EXPECT_EQ(jet_weapon_button_state({.key = WeaponKey::radar, .max_level = 2}, 0), upgrade);
}

TEST(JetCatalog, StatBarsFollowTheLevelsAndStopAtFull) {
  const JetConfig& f35 = *jet_find_by_suffix("f35");
  Fleet fleet;
  fleet[f35].levels[WeaponKey::speed] = 99;
  fleet[f35].levels[WeaponKey::joon] = 79;
  const JetStats stats = fleet.jet_get_stats_display(f35);
  EXPECT_EQ(stats.speed_val, 1000);
  EXPECT_EQ(stats.joon_val, 500);
  // This and the fuel follow from the levels of a new Fleet, which the test leaves alone.
  EXPECT_DOUBLE_EQ(stats.man_pct, 0.75);
  EXPECT_EQ(stats.fuel_val, 1360);
}

TEST(LevelCatalog, DescribesTheFirstLevelTheGatesAndTheNumberedLevels) {
  const auto levels = level_get_catalog();
  ASSERT_EQ(levels.size(), 77);
  EXPECT_TRUE(levels[0].is_new && levels[0].max_stars == 3 && levels[0].req_star == 0);
  // Indexes run one behind the level numbers: levels[9] is level 10, a gate that asks for 27
  // stars.
  EXPECT_TRUE(levels[9].is_gate && levels[9].max_stars == 9 && levels[9].req_star == 27);
  EXPECT_EQ(levels[4].title, "پاکسازی شهر");
  EXPECT_EQ(levels[5].title, "عملیات مرحله 6");
  EXPECT_EQ(levels[76].kado, 1500);
  EXPECT_EQ(levels[76].img.text, "spr_level77_bg");
}

TEST(Angles, CycleWrapsIntoAHalfOpenRange) {
  // The lower end belongs to the range and the upper does not: -190 + 360 = 170, while 180 itself
  // becomes -180.
  EXPECT_EQ(cycle(-190, -180, 180), 170);
  EXPECT_EQ(cycle(180, -180, 180), -180);
  EXPECT_EQ(cycle(540.5, 0, 360), 180.5);
}

TEST(Angles, ATurnTakesTheShortWayAndEndsOnTheTargetAsGiven) {
  // From 350 to 10 is 20 degrees through zero, so a step of 5 gives 355. From 355 just 15 remain,
  // less than the step of 20, and the turn lands on 10. An exact half turn goes the negative way,
  // to -5, and a target of 370 comes back as 370, so results are not wrapped into 0 to 360.
  constexpr struct {
    double current, target, step, result;
  } turns[]{{350, 10, 5, 355}, {355, 10, 20, 10}, {0, 180, 5, -5}, {10, 370, 5, 370}, {10, 50, 0, 10}};
  for (const auto& turn : turns) EXPECT_EQ(angle_rotate(turn.current, turn.target, turn.step), turn.result);
}

}  // namespace
}  // namespace parvaz
