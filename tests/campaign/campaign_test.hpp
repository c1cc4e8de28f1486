#pragma once

#include "core/progress.hpp"

namespace parvaz {

inline constexpr LevelStars all_stars{3, 3, 3};

// Gives the levels from `first` to `last` these stars, and recounts the total.
inline void win_levels(Progress& progress, int first, int last, LevelStars stars = all_stars) {
  for (int number = first; number <= last; ++number) {
    progress.level(number).stars = level_diff_count(number) == 1 ? LevelStars{stars.esy} : stars;
  }
  progress.sub_score = progress.sub_score_recalc_local();
}

}  // namespace parvaz
