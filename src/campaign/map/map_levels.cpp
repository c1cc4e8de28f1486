/*
 * Joins the level catalog with the player's progress into one list, then picks levels from it by
 * searching from the back, so that the highest match wins.
 */
#include "campaign/map/map_levels.hpp"

#include <algorithm>

namespace parvaz {
namespace {

constexpr int boss_every = 5;

template <class Test>
int last_index_where(std::span<const MapLevel> levels, Test test) {
  // The distance to `rend` is the index plus 1: a match at index 3 gives 4 - 1, and no match gives
  // 0 - 1 = -1.
  return static_cast<int>(levels.rend() - std::find_if(levels.rbegin(), levels.rend(), test)) - 1;
}

bool awaits_first_star(const MapLevel& level) {
  return level.unlocked() && level.total == 0;
}

}  // namespace

std::vector<MapLevel> read_map_levels(const Progress& progress) {
  const auto reasons = level_lock_reason_all(progress);
  std::vector<MapLevel> levels;
  for (LevelCatalogEntry& entry : level_get_catalog()) {
    // Copied first, because `entry` is moved from below.
    const int number = entry.number;
    // At most one level gets the flag back, once all have been read.
    entry.is_new = false;
    levels.push_back({.entry = std::move(entry),
                      .reason = reasons[number - 1],
                      .stars = progress.level(number).stars,
                      .total = level_stars_total(progress, number),
                      .boss = number % boss_every == 0 || number == level_count});
  }
  if (const int index = last_index_where(levels, awaits_first_star); index >= 0)
    levels[index].entry.is_new = true;
  return levels;
}

int highest_open_index(std::span<const MapLevel> levels) {
  return last_index_where(levels, [](const MapLevel& level) { return level.unlocked(); });
}

int start_index(std::span<const MapLevel> levels) {
  const int new_index = last_index_where(levels, awaits_first_star);
  // With no level open this is 0, not -1.
  return new_index >= 0 ? new_index : std::max(0, highest_open_index(levels));
}

}  // namespace parvaz
