#include <gtest/gtest.h>

#include "base/battle/attack_clock.hpp"

namespace parvaz {
namespace {

constexpr double reward = 600;

struct Band {
  int left;
  int stars;
  double stake;
};

// From a rating of none at the start, the targets fall one by one.
TEST(StarRule, ThirteenTargetsFallThroughTheBands) {
  constexpr Band bands[]{{13, 0, -reward},   {11, 0, -reward},   {10, 0, -reward},   {9, 1, reward / 3},
                         {7, 1, reward / 3}, {6, 2, reward / 2}, {4, 2, reward / 2}, {3, 2, reward / 2},
                         {1, 2, reward / 2}, {0, 3, reward}};
  StarRating rating{0, reward};
  for (const Band& band : bands) {
    rating = rate_attack(band.left, 13, reward, rating);
    EXPECT_EQ(rating.stars, band.stars) << band.left << " left";
    EXPECT_DOUBLE_EQ(rating.stake, band.stake) << band.left << " left";
  }
}

// One blast that jumps a gap still earns what the count it leaves is worth.
TEST(StarRule, AJumpOverAGapKeepsNoStaleRating) {
  EXPECT_EQ(rate_attack(1, 13, reward, {0, -reward}).stars, 2);  // once 0 stars with one target left
  EXPECT_EQ(rate_attack(10, 20, reward, {0, -reward}).stars, 1);
  EXPECT_EQ(rate_attack(17, 20, reward, {0, -reward}).stars, 0);  // the gap at A - 3 is kept
  EXPECT_EQ(rate_attack(1, 2, reward, {0, -reward}).stars, 0);
  EXPECT_EQ(rate_attack(0, 0, reward, {0, -reward}).stars, 3);
}

TEST(AttackClock, RunsOutAfterItsSeconds) {
  const struct {
    AttackClock clock;
    int ticks;
  } cases[]{{{2, 60}, 180}, {{1, 40}, 100}, {{1, 50}, 110}};
  for (auto [clock, ticks] : cases) {
    for (int tick = 1; tick < ticks; ++tick) {
      clock.tick();
      ASSERT_FALSE(clock.run_out()) << tick;
    }
    clock.tick();
    EXPECT_TRUE(clock.run_out());
    clock.tick();
    EXPECT_EQ(clock.seconds_left(), 0);
  }
  EXPECT_EQ(clock_for(20, false).seconds_left(), 180);
  EXPECT_EQ(clock_for(19, false).seconds_left(), 100);
  EXPECT_EQ(clock_for(19, true).seconds_left(), 110);
}

TEST(AttackClock, StakesAreWholeCoinsAsShown) {
  EXPECT_EQ(whole_coins(100.0 / 3), 33);
  EXPECT_EQ(whole_coins(-200.0 / 3), 67);
  EXPECT_EQ(whole_coins(7.0 / 2), 4);
}

}  // namespace
}  // namespace parvaz
