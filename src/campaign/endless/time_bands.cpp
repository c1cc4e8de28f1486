/*
 * Holds the timetable of endless battle and answers questions about it. A clock value selects a
 * band, which gives the delays, the difficulty, the overflow limit and the list a unit is drawn
 * from. The drawn kind then passes through `endless_spawn_filter`, which may swap it for a calmer
 * one, and the band's overflow level leads to the limit at which an armed countdown is called off.
 */
#include "campaign/endless/time_bands.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"

namespace parvaz {
namespace {

using enum Kind;

// clang-format off
constexpr Kind band1[]{car_tank_obj1, truk_obj, abrams_obj, nafarbar_obj};
constexpr Kind band2[]{soljer_normal1, truk_obj, abrams_obj, nafarbar_obj2, abrams_tank3, car_tank_obj1, kamun_obj};
constexpr Kind band3[]{tank_raket2_obj, soljer_normal1, kamun_obj, nafarbar_obj2, ter_bar_tank1_obj, nafarbar_obj,
                       truk_obj, abrams_obj, car_tank_obj1};
// Repeats are weights: `nafarbar_obj2` fills two of the eight places and so comes a quarter of the
// time. Removing a repeat changes the odds of the whole list.
constexpr Kind band4[]{soljer_normal1, nafarbar_obj2, nafarbar_obj2, abrams_tank3, abrams_tank3, car_tank_obj1,
                       truk_obj, abrams_obj};
constexpr Kind band5[]{soljer_normal1, nafarbar_obj2, nafarbar_obj2, abrams_tank3, abrams_tank3, car_tank_obj1,
                       truk_obj, abrams_obj, tank_raket2_obj};
constexpr Kind band6[]{car_tank_obj1, nafarbar_obj2, abrams_tank2, soljer_normal1, tank_raket2_obj, truk_obj,
                       abrams_obj, abrams_tank3};
constexpr Kind band7[]{abrams_tank2, car_tank_obj1, car_tank_obj1, nafarbar_obj2, tank_raket_1_obj, soljer_normal1,
                       truk_obj, abrams_obj, tank_top1_obj};
constexpr Kind band8[]{car_tank_obj1, car_tank_obj1, tank_raket_1_obj1, soljer_normal1, tank_raket2_obj, truk_obj,
                       abrams_obj, nafarbar_obj2, tank2_obj, nafarbar_obj};
constexpr Kind band9[]{car_tank_obj1, car_tank_obj1, soljer_normal1, tank_raket2_obj, truk_obj, truk_obj, abrams_obj,
                       ter_bar_tank1_obj, nafarbar_obj2, tank_top1_obj, nafarbar_obj};
constexpr Kind band10[]{nafarbar_obj2, truk_obj, truk_obj, tank_raket_1_obj1, car_tank_obj1, tank_raket_1_obj,
                        soljer_normal1, kamun_obj, abrams_obj, abrams_obj, ter_bar_tank1_obj, nafarbar_obj,
                        tank_top1_obj};
// Serves two bands, the one from 17000 and the last one from 25000, so a change here affects both.
constexpr Kind band11[]{nafarbar_obj, kamun_obj, tank_top_ter_obj2, tank_raket_1_obj1, abrams_obj, abrams_obj,
                        tank_raket_1_obj, soljer_normal1, tank_raket2_obj, truk_obj, ter_bar_tank1_obj,
                        tank_top1_obj};
constexpr Kind band12[]{nafarbar_obj, kamun_obj, tank_raket_1_obj1, abrams_obj, abrams_obj, tank_raket_1_obj,
                        soljer_normal1, tank_raket2_obj, truk_obj, truk_obj, ter_bar_tank1_obj, nafarbar_obj2};

// The difficulty does not only rise: it goes 1, 1, 2, 1, 1, 2, 2, 3, 3, 2, 2, 2, 2.
constexpr std::array<TimeBand, band_count> bands{{
    {.from = 1,     .shortest_delay = 45,  .longest_delay = 110, .overflow_limit = 20, .overflow_level = 1, .units = band1},
    {.from = 1000,  .shortest_delay = 60,  .longest_delay = 150, .hard_level = 1, .overflow_limit = 20, .overflow_level = 2, .units = band2},
    {.from = 2800,  .shortest_delay = 90,  .longest_delay = 180, .hard_level = 2, .overflow_limit = 22, .overflow_level = 3, .units = band3},
    {.from = 3400,  .shortest_delay = 80,  .longest_delay = 190, .hard_level = 1, .overflow_limit = 22, .overflow_level = 4, .units = band4},
    {.from = 4200,  .shortest_delay = 90,  .longest_delay = 170, .hard_level = 1, .overflow_limit = 22, .overflow_level = 4, .units = band5},
    {.from = 6500,  .shortest_delay = 80,  .longest_delay = 200, .hard_level = 2, .overflow_limit = 22, .overflow_level = 5, .units = band6},
    {.from = 8900,  .shortest_delay = 120, .longest_delay = 200, .hard_level = 2, .overflow_limit = 22, .overflow_level = 6, .units = band7},
    {.from = 10000, .shortest_delay = 50,  .longest_delay = 150, .hard_level = 3, .overflow_limit = 24, .overflow_level = 7, .units = band8},
    {.from = 12000, .shortest_delay = 100, .longest_delay = 200, .hard_level = 3, .overflow_limit = 24, .overflow_level = 7, .units = band9},
    {.from = 14000, .shortest_delay = 50,  .longest_delay = 140, .hard_level = 2, .overflow_limit = 24, .overflow_level = 8, .units = band10},
    {.from = 17000, .shortest_delay = 120, .longest_delay = 200, .hard_level = 2, .overflow_limit = 24, .overflow_level = 9, .units = band11},
    {.from = 20000, .shortest_delay = 90,  .longest_delay = 180, .hard_level = 2, .overflow_limit = 24, .overflow_level = 9, .units = band12},
    {.from = 25000, .shortest_delay = 50,  .longest_delay = 120, .hard_level = 2, .overflow_limit = 26, .overflow_level = 10, .units = band11},
}};
// clang-format on

// By overflow level, from 1.
constexpr std::array call_off_limits{20, 20, 22, 22, 22, 22, 24, 24, 24, 26};

// Shares no kind with the two lists below, so a replacement can never break a cap itself and needs
// no second check.
constexpr Kind calm_kinds[]{truk_obj, nafarbar_obj, nafarbar_obj2, car_tank_obj1, abrams_obj};
// Each of these two groups is capped as a whole, not kind by kind. Tanks in neither, such as
// `tank2_obj` or `abrams_tank3`, pass the filter without a limit.
constexpr Kind rocket_tanks[]{tank_raket_1_obj, tank_raket_1_obj1, tank_raket2_obj};
constexpr Kind gun_tanks[]{tank_top1_obj, tank_top_ter_obj2, ter_bar_tank1_obj};

bool is_among(std::span<const Kind> kinds, Kind kind) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// Adds up the counts of the listed kinds, so a kind listed twice would be counted twice.
int live(const World& world, std::span<const Kind> kinds) {
  int count = 0;
  for (const Kind kind : kinds) count += world.count(kind);
  return count;
}

}  // namespace

// The array lives as long as the program, so pointers and references into it stay valid. Its
// length is part of the type and must agree with `band_count`.
std::span<const TimeBand, band_count> time_bands() {
  return bands;
}

const TimeBand& band_at(int timer) {
  // Finds the first band that starts after `timer` and steps back one, which needs the bands
  // sorted by `from`. At 2800 the first later start is 3400, so the band from 2800 is chosen: a
  // start belongs to its own band. A value below 1 falls before the first band and gets that one.
  const auto after = std::ranges::upper_bound(bands, timer, {}, &TimeBand::from);
  return after == bands.begin() ? bands.front() : *std::prev(after);
}

std::optional<int> overflow_call_off(int level) {
  // Level 0, which the controller holds before the first arming, ends here with no limit. Level 1
  // reads index 0 and gives 20; level 7 reads index 6 and gives 24.
  if (level < 1 || level > static_cast<int>(call_off_limits.size())) return std::nullopt;
  return call_off_limits[static_cast<std::size_t>(level - 1)];
}

Kind endless_spawn_filter(Game& game, Kind kind) {
  if (!endless_on(game)) return kind;
  const double intensity = endless_intensity(game);
  // Drawn whether or not it is needed, so a call in endless battle always takes one pick from the
  // shared random source. Moving it into the branches would change the draws that follow.
  const Kind calm = game.random.pick(calm_kinds);
  const World& world = game.world;
  // The caps at intensity 0, 0.5 and 1 are 1, 2 and 3 for rocket tanks and 2, 3 and 5 for gun
  // tanks. The test is made before the unit exists, so reaching the cap is already enough to
  // refuse another.
  if (is_among(rocket_tanks, kind) &&
      live(world, rocket_tanks) >= 1 + static_cast<int>(std::floor(2.5 * intensity))) {
    return calm;
  }
  if (is_among(gun_tanks, kind) &&
      live(world, gun_tanks) >= 2 + static_cast<int>(std::floor(3 * intensity))) {
    return calm;
  }
  return kind;
}

}  // namespace parvaz
