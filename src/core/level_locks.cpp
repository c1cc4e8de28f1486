/*
 * Derives each lock from the progress passed in and stores nothing, so an answer is as current as
 * that progress. A campaign level is first judged by itself, against the level before it, its gate
 * and the star total; a pass from level 1 upwards then lets the first lock close everything behind
 * it. The air-force levels follow a shorter rule that looks only at the levels just before.
 */
#include "core/level_locks.hpp"

#include <algorithm>

#include "core/progress.hpp"

namespace parvaz {

int level_stars_total(const Progress& progress, int number) {
  const LevelStars& stars = progress.level(number).stars;
  // A level with a single difficulty counts only its easy stars, so that its total is measured on
  // the same scale as level_max_stars, which allows it 3.
  return level_diff_count(number) == 1 ? stars.esy : stars.sum();
}

bool level_is_completed(const Progress& progress, int number) {
  return level_stars_total(progress, number) > 0;
}

// Level 1 can hold 3 stars and each later one 9, so the gate at level 10 needs 3 + 8 * 9 = 75.
int level_gate_need(int number) {
  int need = 0;
  for (int earlier = 1; earlier < number; ++earlier) need += level_max_stars(earlier);
  return need;
}

int level_gate_missing(const Progress& progress, int number) {
  int earned = 0;
  for (int earlier = 1; earlier < number; ++earlier) earned += level_stars_total(progress, earlier);
  return std::max(0, level_gate_need(number) - earned);
}

// The checks run in order and the first that fails gives the reason. A gate that is passed still
// has to meet the ordinary star total below.
LockReason level_lock_reason_direct(const Progress& progress, int number) {
  if (number <= 1) return {};
  if (!level_is_completed(progress, number - 1)) return {LockKind::previous_unplayed};
  if (level_is_gate(number)) {
    const int missing = level_gate_missing(progress, number);
    if (missing > 0) return {LockKind::gate_incomplete, missing, level_gate_need(number)};
  }
  const int need = level_req_star(number);
  // Level 5 asks for 12 stars, so a sub_score of 10 gives 2 missing out of 12. This reads the
  // stored total, whereas the gate adds up the stars level by level.
  if (progress.sub_score < need) return {LockKind::too_few_stars, need - progress.sub_score, need};
  return {};
}

std::array<LockReason, level_count> level_lock_reason_all(const Progress& progress) {
  std::array<LockReason, level_count> reasons;
  bool open_so_far = true;
  int number = 1;
  for (LockReason& reason : reasons) {
    reason = open_so_far ? level_lock_reason_direct(progress, number) : LockReason{LockKind::earlier_locked};
    // Once one level is locked this stays false, because `earlier_locked` is not open either. If
    // level 3 is locked, levels 4 to 77 are closed whatever stars they hold.
    open_so_far = reason.kind == LockKind::open;
    ++number;
  }
  return reasons;
}

LockReason level_lock_reason(const Progress& progress, int number) {
  // The whole chain is needed because the direct check cannot see a lock further back. Clamping
  // keeps the index within 0 to 76.
  return level_lock_reason_all(progress)[static_cast<std::size_t>(std::clamp(number, 1, level_count) - 1)];
}

bool level_is_unlocked(const Progress& progress, int number) {
  return level_lock_reason(progress, number).kind == LockKind::open;
}

LockReason havaneroz_lock_reason(const Progress& progress, int number) {
  // Level 1 and below return before any lookup, so progress is never asked for a level before the
  // first.
  const auto open = [&](int level) { return level <= 1 || progress.havaneroz(level - 1).stars.sum() > 0; };
  if (open(number)) return {};
  // With no star in level 2, level 3 reports `previous_unplayed` if level 1 holds a star, since
  // level 2 can then be played, and `earlier_locked` if it does not.
  return {open(number - 1) ? LockKind::previous_unplayed : LockKind::earlier_locked};
}

}  // namespace parvaz
