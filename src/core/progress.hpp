// What the player has achieved: stars, special operations and the chosen difficulty.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/level_catalog.hpp"

namespace parvaz {

class Game;

// The best stars, 0..3, on each difficulty.
struct LevelStars {
  int esy = 0;
  int hard = 0;
  int vary_hard = 0;

  constexpr int sum() const { return esy + hard + vary_hard; }
  // By `hard_level`, 1..3.
  constexpr int& on(int difficulty) { return difficulty <= 1 ? esy : difficulty == 2 ? hard : vary_hard; }
  constexpr int on(int difficulty) const {
    return difficulty <= 1 ? esy : difficulty == 2 ? hard : vary_hard;
  }
  friend constexpr bool operator==(const LevelStars&, const LevelStars&) = default;
};

struct LevelRecord {
  LevelStars stars;
  int sub_score = 0;   // the sum of the stars, as last stored
  int sub_score0 = 0;  // `level_unlock_code` of the level's number, or 0

  friend constexpr bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

enum class SpecialOperation { arvand, bagdad, oserak };
inline constexpr std::array special_operations{SpecialOperation::arvand, SpecialOperation::bagdad,
                                               SpecialOperation::oserak};

// As save files and the server spell it.
std::string_view operation_name(SpecialOperation operation);

struct OperationRecord {
  int win = 0;  // 1 once won
  int num = 0;  // number of wins
  int gol = 0;  // 1 once won

  friend constexpr bool operator==(const OperationRecord&, const OperationRecord&) = default;
};

// A fresh save has no stars, and the marker on every campaign level but the first.
std::array<LevelRecord, level_count> fresh_levels();

// Shared state.
struct Progress {
  std::array<LevelRecord, level_count> levels = fresh_levels();
  std::array<LevelRecord, havaneroz_level_count> havaneroz_levels;
  std::array<OperationRecord, special_operations.size()> operations;
  int sub_score = 0;   // the total of campaign stars; the server's may exceed the local sum
  int hard_level = 1;  // the chosen difficulty: 1 easy, 2 hard, 3 very hard

  // By level number, from 1.
  LevelRecord& level(int number) { return levels.at(index(number)); }
  const LevelRecord& level(int number) const { return levels.at(index(number)); }
  LevelRecord& havaneroz(int number) { return havaneroz_levels.at(index(number)); }
  const LevelRecord& havaneroz(int number) const { return havaneroz_levels.at(index(number)); }

  OperationRecord& operation(SpecialOperation which) { return operations[static_cast<std::size_t>(which)]; }
  const OperationRecord& operation(SpecialOperation which) const {
    return operations[static_cast<std::size_t>(which)];
  }

  // The sum of every campaign level's three star slots.
  int sub_score_recalc_local() const;

 private:
  static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }
};

void save_all_levels(Game& game);
void save_sub_score(Game& game);
void save_hard_level(Game& game);

// Reads `sub_score` again. A file that is missing or damaged is made anew from a recount; false if damaged.
bool reload_sub_score(Game& game);

// Sets `sub_score` to the sum of the campaign levels' stored totals, and saves it.
void update_total_sub_score(Game& game);

// Store a level's stars with their sum and the level's marker, and write the levels file.
void save_level_result(Game& game, int number, LevelStars stars);
void save_havaneroz_result(Game& game, int number, LevelStars stars);

// Record a win on the chosen difficulty; a record is never lowered. True when it rose, which is when the
// level's reward is due.
bool commit_level_star(Game& game, int number, int stars);
bool commit_havaneroz_star(Game& game, int number, int stars);

}  // namespace parvaz
