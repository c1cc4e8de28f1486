/*
 * Checks why a level is locked, on Progress values built in memory. The star total is a field
 * beside the stars of each level, so a test can change one without the other.
 */
#include "core/level_locks.hpp"

#include <gtest/gtest.h>

#include "core/progress.hpp"

namespace parvaz {
namespace {

using enum LockKind;

Progress with_all_stars_up_to(int last) {
  Progress progress;
  for (int number = 1; number <= last; ++number) {
    // Level 1 has one star slot to fill and later levels have three: up to level 9 that makes 3 +
    // 8 * 9 = 75.
    progress.level(number).stars = number == 1 ? LevelStars{3} : LevelStars{3, 3, 3};
  }
  progress.sub_score = progress.sub_score_recalc_local();
  return progress;
}

TEST(LevelLocks, OnlyTheFirstLockedLevelHasAReasonOfItsOwn) {
  const Progress fresh;
  const auto reasons = level_lock_reason_all(fresh);
  EXPECT_EQ(reasons[0].kind, open);
  EXPECT_EQ(reasons[1].kind, previous_unplayed);
  for (std::size_t i = 2; i < reasons.size(); ++i) EXPECT_EQ(reasons[i].kind, earlier_locked);
  EXPECT_TRUE(level_is_unlocked(fresh, 0));
  EXPECT_FALSE(level_is_unlocked(fresh, 100));
}

TEST(LevelLocks, EachLevelAsksForThreeMoreStars) {
  Progress progress;
  progress.level(1).stars.esy = progress.sub_score = 1;
  EXPECT_EQ(level_lock_reason(progress, 2), (LockReason{too_few_stars, 2, 3}));
  progress.sub_score = 3;
  EXPECT_TRUE(level_is_unlocked(progress, 2));
}

TEST(LevelLocks, AGateAsksForEveryEarlierStarThatCanBeEarned) {
  Progress progress = with_all_stars_up_to(9);
  EXPECT_TRUE(level_is_unlocked(progress, 10));
  // Level 4 now lacks one star. The three added to level 1 don't make up for it, since they can't
  // be earned there.
  progress.level(4).stars.hard = 2;
  progress.level(1).stars.hard = 3;
  EXPECT_EQ(level_lock_reason(progress, 10), (LockReason{gate_incomplete, 1, 75}));
  // 3 for level 1 and 9 for each of levels 2 to 69.
  EXPECT_EQ(level_gate_need(70), 615);
}

TEST(LevelLocks, OneStarOnAGateOpensTheLevelBehindIt) {
  Progress progress = with_all_stars_up_to(9);
  progress.level(10).stars.vary_hard = 1;
  EXPECT_TRUE(level_is_unlocked(progress, 11));
  EXPECT_TRUE(level_is_unlocked(with_all_stars_up_to(76), 77));
}

}  // namespace
}  // namespace parvaz
