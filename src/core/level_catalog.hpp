// The 77 campaign levels: fixed data only. Levels are numbered from 1; `level_room` gives a level's room.
#pragma once

#include <string>
#include <vector>

#include "engine/asset_name.hpp"

namespace parvaz {

inline constexpr int level_count = 77;
inline constexpr int havaneroz_level_count = 10;  // the air-force levels
inline constexpr int difficulty_count = 3;
inline constexpr int stars_per_difficulty = 3;

// The first level, of the campaign and of the air force alike, is played on easy only.
constexpr int level_diff_count(int number) {
  return number == 1 ? 1 : difficulty_count;
}
constexpr int level_max_stars(int number) {
  return level_diff_count(number) * stars_per_difficulty;
}

// The star total that a level asks for.
constexpr int level_req_star(int number) {
  return (number - 1) * 3;
}

// A gate opens only when every earlier level holds all its stars.
constexpr bool level_is_gate(int number) {
  return number > 1 && number % 10 == 0;
}

// The marker stored with a level that has been played. Never 0; saves hold it, so it must not change.
constexpr int level_unlock_code(int number) {
  return 1000 + number;
}

// The coin reward of a campaign level; 0 for a number that is none.
int level_kado(int number);

struct LevelCatalogEntry {
  int number;
  int kado;           // coin reward
  std::string title;  // unshaped
  std::string desc;   // unshaped
  SpriteName img;     // the card's picture; a level need not have one, so ask the sprite catalog
  int req_star;
  bool is_new;
  int diffs;
  int max_stars;
  bool is_gate;
};

std::vector<LevelCatalogEntry> level_get_catalog();

}  // namespace parvaz
