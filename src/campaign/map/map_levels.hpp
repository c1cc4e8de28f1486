// What the level map knows of each level. It is read once a visit. Levels go by index here, from 0.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/level_locks.hpp"
#include "core/progress.hpp"

namespace parvaz {

struct MapLevel {
  LevelCatalogEntry entry;  // `is_new` marks the highest open level without a star
  LockReason reason;
  LevelStars stars;
  int total = 0;  // of the stars that count
  bool boss = false;
  int selected_diff = 0;  // the row chosen on its panel, 0 for easy

  bool unlocked() const { return reason.kind == LockKind::open; }
  bool perfect() const { return total >= entry.max_stars; }
  bool offers(int row) const { return unlocked() && row < entry.diffs; }
};

std::vector<MapLevel> read_map_levels(const Progress& progress);

// -1 when none is open.
int highest_open_index(std::span<const MapLevel> levels);
// The level that the map opens on: the new one, or else the highest that is open.
int start_index(std::span<const MapLevel> levels);

}  // namespace parvaz
