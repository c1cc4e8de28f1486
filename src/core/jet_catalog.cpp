/*
 * Holds the fixed table of jets and answers questions about it: lookup by id or suffix, variable
 * names, the price of the next level and the state of a weapon's button. The table is built on the
 * first call and lives until the program ends, so the references and pointers given out stay valid
 * and belong to nobody else. What a player owns is not kept here; callers pass in the level they
 * hold.
 */
#include "core/jet_catalog.hpp"

#include <fmt/core.h>

#include <cmath>

namespace parvaz {
namespace {

// Each level held adds this share of the base cost to the price of the next.
constexpr double upgrade_cost_growth = 0.28;
// Stock weapons grow dearer at half the rate of upgrades.
constexpr double stock_cost_growth = 0.14;

using Levels = std::array<int, weapon_count>;

// Some products fall a hair below a whole number and cost one coin less than on paper. Those are the prices.
PerWeapon<JetWeapon> jet_make_weapons(double cost_multiplier, const Levels& start, const Levels& max) {
  PerWeapon<JetWeapon> weapons;
  for (const WeaponMeta& meta : weapon_meta_table()) {
    // The key's own number picks the column, so both rows of levels must follow the order of
    // `WeaponKey`; a swapped pair would still compile and give two weapons each other's levels.
    const auto column = static_cast<std::size_t>(meta.key);
    weapons[meta.key] = {.key = meta.key,
                         .start_level = start[column],
                         .max_level = max[column],
                         .base_cost = static_cast<int>(std::floor(meta.base_cost * cost_multiplier))};
  }
  return weapons;
}

}  // namespace

// A jet's id must equal its place in the table, because `jet_find_config` and `Fleet` use the id
// as an index. The fresh levels in `aircraft_registry` follow the same order, so a new jet needs a
// row in both. The suffix is part of the save keys, and the price also sets the fuel bar. The
// first jet must stay the one with price 0, which `Fleet::jet_is_owned` counts as owned. Each
// maximum is at least 1, so the bars never divide by zero and a level of 0 is never taken for
// maxed.
const std::array<JetConfig, jet_count>& jet_get_catalog() {
  using enum Rarity;
  // The two rows of numbers are the start and the maximum levels of
  // speed, joon, radar, bomb, raket, terbar, hdaet, khosh, multi, gbomb, tbomb, fire and flare.
  // clang-format off
  static const std::array<JetConfig, jet_count> catalog{{
      {0, "f7", "F-7M", common, 0, "f7_m"_sprite, "f7_b1_sp"_sprite,
       "نسخه‌ی چینی میگ-۲۱؛ ساده، سبک و نقطه‌ی شروع ناوگان",
       jet_make_weapons(0.80, { 4,  25,  1,  1,  2,  40,  0,  0,  0,  0,  0,  0,  4},
                              { 7,  48,  4,  4,  6,  68,  2,  2,  1,  1,  1,  1,  6})},
      {1, "f5", "F-5M", common, 20000, "f5_m"_sprite, "f5_b1_sp"_sprite,
       "جنگنده‌ای سبک و بسیار چابک؛ مناسب نبردهای نزدیک",
       jet_make_weapons(1.00, { 6,  30,  1,  2,  3,  48,  1,  1,  0,  0,  0,  0,  5},
                              {10,  58,  5,  5,  7,  78,  4,  3,  1,  1,  1,  1,  7})},
      {2, "mrj", "Mirage 2000M", rare, 32000, "mj_m"_sprite, "miraj_b1_sp"_sprite,
       "جنگنده‌ای چابک و چندمنظوره با توان بالا در نبرد هوایی",
       jet_make_weapons(1.15, { 7,  36,  2,  3,  4,  55,  3,  2,  1,  1,  0,  0,  5},
                              {11,  68,  6,  7,  9,  86,  6,  5,  2,  2,  2,  1,  8})},
      {3, "f4", "F-4M Phantom II", common, 40000, "f4_m"_sprite, "f4_b1_sp"_sprite,
       "جنگنده‌ای سنگین با قدرت آتش و ظرفیت حمل تسلیحات بالا",
       jet_make_weapons(1.25, { 6,  43,  3,  5,  5,  65,  2,  2,  1,  1,  1,  1,  6},
                              {10,  78,  8, 10, 11, 102,  4,  5,  3,  3,  4,  2,  8})},
      {4, "su24", "Su-24M", rare, 50000, "su24_m"_sprite, "su24_b1_sp"_sprite,
       "بمب‌افکن تهاجمی؛ متخصص نابودی اهداف زمینی و سنگین",
       jet_make_weapons(1.38, { 6,  50,  3,  8,  5,  75,  1,  2,  1,  4,  3,  1,  6},
                              {10,  92,  8, 15, 11, 120,  4,  8,  3, 10,  8,  3,  9})},
      {5, "mig29", "MiG-29M", rare, 62000, "mig29_m"_sprite, "mig29_b1_sp"_sprite,
       "جنگنده‌ای سریع و بسیار چابک؛ مناسب درگیری‌های نزدیک",
       jet_make_weapons(1.48, { 9,  52,  4,  5,  6,  65,  6,  3,  1,  1,  0,  1,  6},
                              {13,  94, 10, 10, 12, 104, 11,  7,  3,  3,  3,  3,  9})},
      {6, "f14", "F-14M Tomcat", legendary, 75000, "f14_m"_sprite, "f14_b1_sp"_sprite,
       "متخصص نبرد دوربرد با رادار قدرتمند و موشک‌های سنگین",
       jet_make_weapons(1.65, { 7,  60,  7,  7,  9,  72,  5,  3,  2,  2,  1,  1,  7},
                              {11, 105, 14, 14, 17, 118,  9,  7,  5,  5,  4,  3, 10})},
      {7, "j10", "J-10M", rare, 88000, "j10_m"_sprite, "j10_b1_sp"_sprite,
       "جنگنده‌ای مدرن و متعادل با توان بالا در مأموریت‌های مختلف",
       jet_make_weapons(1.78, { 9,  64,  6,  6,  7,  75,  6,  4,  2,  2,  1,  1,  7},
                              {13, 112, 12, 12, 14, 120, 11,  9,  5,  5,  4,  3, 10})},
      {8, "f16", "F-16M Fighting Falcon", rare, 100000, "f16_m"_sprite, "f16_b1_sp"_sprite,
       "جنگنده‌ای سریع، متعادل و مناسب تقریباً هر نوع مأموریت",
       jet_make_weapons(1.88, {10,  66,  7,  7,  8,  80,  7,  5,  3,  2,  2,  2,  7},
                              {14, 118, 13, 14, 15, 126, 13, 10,  6,  6,  5,  4, 10})},
      {9, "f15", "F-15M", legendary, 115000, "f15_m"_sprite, "f15_b1_sp"_sprite,
       "جنگنده‌ای سنگین با قدرت آتش، رادار و تسلیحات بسیار بالا",
       jet_make_weapons(2.05, {10,  75,  9,  9, 10,  92,  6,  5,  3,  3,  2,  1,  8},
                              {15, 132, 16, 17, 19, 142, 11, 10,  7,  7,  6,  4, 11})},
      {10, "su35", "Su-35M Kobra", legendary, 130000, "su35_m"_sprite, "su35_b1_sp"_sprite,
       "جنگنده‌ای فوق‌العاده مانورپذیر با قدرت آتش سنگین",
       jet_make_weapons(2.20, {11,  78,  8,  8, 10,  90,  9,  6,  3,  2,  2,  2,  8},
                              {16, 138, 15, 15, 19, 140, 16, 12,  7,  6,  6,  4, 11})},
      {11, "j20", "J-20M", legendary, 150000, "j20_m"_sprite, "j20_b1_sp"_sprite,
       "جنگنده پنهان‌کار با توان بالا در کشف و درگیری پیشرفته",
       jet_make_weapons(2.38, {11,  82, 11,  8,  9,  88,  8,  6,  4,  3,  2,  2,  9},
                              {15, 145, 20, 15, 17, 136, 14, 12,  9,  8,  6,  5, 12})},
      {12, "su57", "Su-57M", legendary, 170000, "Su57_M"_sprite, "pakfa_b1_sp"_sprite,
       "ترکیبی از سرعت، قدرت آتش و مانور فوق‌العاده",
       jet_make_weapons(2.60, {12,  86,  9,  9, 11,  98, 11,  7,  4,  3,  3,  2,  9},
                              {18, 152, 17, 17, 21, 150, 19, 14,  9,  8,  8,  5, 12})},
      {13, "f35", "F-35M", legendary, 190000, "f35_m"_sprite, "f35_b1_sp"_sprite,
       "جنگنده نسل پنج با پیشرفته‌ترین رادار و سامانه‌های رزمی",
       jet_make_weapons(2.80, {10,  90, 13,  9, 10,  92,  9,  7,  5,  4,  3,  3, 10},
                              {16, 158, 24, 17, 19, 145, 16, 14, 11, 10,  8,  7, 14})},
  }};
  // clang-format on
  return catalog;
}

const JetConfig* jet_find_config(int id) {
  // The test for a negative id has to come before the cast, which would turn -1 into a huge index.
  // Ids can come from a save file, so one outside the table gives null and not a failure.
  return id >= 0 && id < jet_count ? &jet_get_catalog()[static_cast<std::size_t>(id)] : nullptr;
}

const JetConfig* jet_find_by_suffix(std::string_view stat_suffix) {
  for (const JetConfig& jet : jet_get_catalog()) {
    // The match is exact, and the suffix is not always the sprite's prefix: the Mirage is `mrj`,
    // though its sprites begin with `mj` and `miraj`. An unknown suffix gives null.
    if (jet.stat_suffix == stat_suffix) return &jet;
  }
  return nullptr;
}

const JetConfig& jet_config_or_starter(int id) {
  const JetConfig* jet = jet_find_config(id);
  // Falls back to the free first jet, so a selection that no catalog jet has, such as 14 or -1,
  // still yields one that can fly.
  return jet ? *jet : jet_get_catalog().front();
}

// For the f5 this gives `level_air_f5`. The aircraft file names the same fact `f5_level`, so the
// two forms cannot stand in for each other.
std::string level_var(const JetConfig& jet) {
  return fmt::format("level_air_{}", jet.stat_suffix);
}

// Here the weapon's prefix comes first and the jet's suffix last, the reverse of the keys in the
// aircraft file.
std::string level_var(const JetConfig& jet, WeaponKey key) {
  return fmt::format("{}_{}", weapon_meta_table()[key].prefix, jet.stat_suffix);
}

// The price of going from `level` to the next. Growth is linear on the base cost and does not
// compound: with a base cost of 110 an upgrade costs 110 at level 0, 140 at level 1 (140.8 rounded
// down) and 171 at level 2, while a stock weapon costs 125 at level 1. The maximum is not checked
// here; `jet_weapon_button_state` tells when there is nothing left to buy.
int jet_weapon_cost(const JetWeapon& weapon, int level) {
  const double growth = weapon.meta().kind == WeaponKind::upgrade ? upgrade_cost_growth : stock_cost_growth;
  return static_cast<int>(std::floor(weapon.base_cost * (1 + level * growth)));
}

WeaponButtonState jet_weapon_button_state(const JetWeapon& weapon, int level) {
  // Comes first, so a level at or above the maximum is maxed for both kinds of weapon.
  if (level >= weapon.max_level) return WeaponButtonState::maxed;
  // Only a stock weapon can be new: at level 0 it is bought, and from level 1 on it is upgraded.
  // An upgrade at level 0 already shows as an upgrade.
  if (weapon.meta().kind == WeaponKind::stock && level <= 0) return WeaponButtonState::buy_new;
  return WeaponButtonState::upgrade;
}

}  // namespace parvaz
