/*
 * Holds the constant tables for pilot archetypes, difficulties and tactics, and returns rows from
 * them by number. Each lookup clamps its number into range first, so callers always get a valid
 * row that lives as long as the program.
 */
#include "air_ai/duel_fighter/pilot_rows.hpp"

#include <algorithm>

namespace parvaz {
namespace {

// A repeated number takes a larger share of the list: tactic 1 fills two of these four places. The
// numbers count from 1, as tactic_row expects.
constexpr int bold_tactics[]{1, 1, 3, 5};
constexpr int distant_tactics[]{2, 2, 4, 5};
constexpr int climber_tactics[]{4, 2, 5};
constexpr int striker_tactics[]{1, 3, 3, 5};
constexpr int cautious_tactics[]{2, 2, 2, 4};

// clang-format off
constexpr std::array<Archetype, archetype_count> archetypes{{
    {550, {-150, 150}, {1.1, 1.4},  {0.6, 1},   {-350, -150}, {700, 1000},  {1400, 1800}, bold_tactics},
    {700, {-200, 100}, {0.6, 0.85}, {0.3, 0.6}, {300, 600},   {1400, 1700}, {2400, 2800}, distant_tactics},
    {950, {-150, 100}, {0.9, 1.15}, {0.7, 1},   {-100, 200},  {1200, 1500}, {2200, 2600}, climber_tactics},
    {600, {-250, 250}, {1, 1.3},    {0.8, 1},   {-200, 100},  {900, 1200},  {1800, 2200}, striker_tactics},
    {650, {-200, 200}, {0.5, 0.75}, {0.5, 0.8}, {100, 400},   {1300, 1600}, {2300, 2700}, cautious_tactics},
}};

constexpr std::array<DifficultyRow, highest_difficulty> difficulties{{
    {-1,  1.5, 0.5, 90, 20, 20, 5, 8,  12, 80, 100, false},
    {0,   2.5, 1,   60, 10, 12, 2, 8,  12, 80, 100, true},
    {1.5, 3.5, 1.5, 30, 5,  8,  1, 8,  12, 40, 50,  true},
    {3,   4.5, 2,   15, 2,  5,  1, 18, 22, 40, 50,  true},
}};

// Fields left out keep the defaults of TacticRow, so the empty last row is a tactic that changes
// nothing from them.
constexpr std::array<TacticRow, tactic_count> tactics{{
    {.engage_bonus = 400, .turn_bonus = 1.5},
    {.engage_set = 1100, .flee_distance = 350},
    {.turn_bonus = 2, .evade_angle = 35},
    {.lead_factor = 2.2},
    {},
}};
// clang-format on

}  // namespace

// Archetypes count from 0, unlike difficulties and tactics.
const Archetype& archetype_row(int archetype) {
  return archetypes[static_cast<std::size_t>(std::clamp(archetype, 0, archetype_count - 1))];
}

const DifficultyRow& difficulty_row(int difficulty) {
  return difficulties[static_cast<std::size_t>(std::clamp(difficulty, lowest_difficulty, highest_difficulty) -
                                               1)];
}

// Tactic 1 is the first row, and 0 or less gives that row too.
const TacticRow& tactic_row(int tactic) {
  return tactics[static_cast<std::size_t>(std::clamp(tactic, 1, tactic_count) - 1)];
}

}  // namespace parvaz
