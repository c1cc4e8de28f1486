// The campaign's four chapters, and how far the player has come in each.
#pragma once

#include <array>
#include <string_view>

#include "core/level_catalog.hpp"
#include "engine/color.hpp"

namespace parvaz {

struct Progress;

inline constexpr int chapter_count = 4;

struct ChapterProgress {
  int levels_completed = 0;  // those with a star
  int total_levels = 0;
  int stars_collected = 0;
  int max_stars = 0;
  std::array<double, difficulty_count> diff_progress{};  // the share of each difficulty's stars
};

// Over the campaign levels from `first` to `last`, counting only the difficulties that each level offers: the
// first level is played on easy alone.
ChapterProgress chapter_calc_progress(const Progress& progress, int first, int last);

struct Chapter {
  std::string_view title;  // unshaped
  bool unlocked;
  SpriteName bg_spr;
  std::string_view room_name;  // by name, since only the first chapter has a room
  Color accent;
  ChapterProgress progress;
};

std::array<Chapter, chapter_count> list_chapters(const Progress& progress);

}  // namespace parvaz
