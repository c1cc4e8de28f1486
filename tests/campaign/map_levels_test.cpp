/*
 * Checks what the map derives from a Progress: where it starts, which levels it marks as new, and
 * what the panel says of a level. Each case builds its own wins with win_levels, reads them
 * through read_map_levels and compares plain values, so no world or room is needed.
 */
#include <gtest/gtest.h>

#include "campaign/map/level_panel.hpp"
#include "tests/campaign/campaign_test.hpp"

namespace parvaz {
namespace {

// Keeps all the marked numbers in list order, so a second level marked by mistake fails the
// comparison too.
std::vector<int> new_numbers(const std::vector<MapLevel>& levels) {
  std::vector<int> numbers;
  for (const MapLevel& level : levels) {
    if (level.entry.is_new) numbers.push_back(level.entry.number);
  }
  return numbers;
}

TEST(MapLevels, TheMapStartsOnTheNewLevelOrElseOnTheHighestOpenOne) {
  const struct {
    int won;
    LevelStars stars;
    int start;
    std::vector<int> marked_new;
  } cases[]{
      {0, all_stars, 1, {1}},
      {6, all_stars, 7, {7}},
      {9, {3, 3, 2}, 9, {}},  // the gate stays shut
      {77, all_stars, 77, {}},
  };
  for (const auto& row : cases) {
    Progress progress;
    win_levels(progress, 1, row.won, row.stars);
    const auto levels = read_map_levels(progress);
    EXPECT_EQ(start_index(levels) + 1, row.start);
    EXPECT_EQ(new_numbers(levels), row.marked_new);
    // The boss marks do not depend on progress: 16 in each case.
    EXPECT_EQ(std::ranges::count(levels, true, &MapLevel::boss), 16);
  }
}

TEST(LevelPanel, TellsWhyALevelIsLocked) {
  Progress gated;
  win_levels(gated, 1, 18);
  // Level 1 gives at most 3 stars and the others here 9, so the total is 3 + 17 x 9 + 4 = 160.
  // Level 20 asks for 165, which is why its panel shows -5.
  win_levels(gated, 19, 19, {3, 1, 0});
  Progress poor;
  win_levels(poor, 1, 2, {2, 0, 0});
  const struct {
    const Progress& progress;
    int level;
    // An open level has a dot after its number and a locked one has none. The shortfall is filled
    // in for the gate, level 20, but stays empty for level 3, though that lacks stars as well.
    const char *number, *description, *score, *missing;
  } cases[]{
      {gated, 7, "07.", "توضیح مرحله 7", "9 / 9", ""},
      {gated, 20, "20", "برای ورود، ستاره مراحل قبل را کامل کنید", "160 / 165", "-5"},
      {gated, 21, "21", "ابتدا مرحله قبل را تمام کنید", "160 / 60", ""},
      {poor, 1, "01.", "پایگاه هوایی دشمن را نابود کنید و اطلاعات مهم را به دست آورید.", "2 / 3", ""},
      {poor, 3, "03", "برای ورود به این مرحله ستاره بیشتری لازم است", "4 / 6", ""},
  };
  for (const auto& row : cases) {
    const auto texts =
        level_panel_texts(read_map_levels(row.progress)[row.level - 1], row.progress.sub_score);
    EXPECT_EQ(texts.number.logical(), row.number);
    EXPECT_EQ(texts.description.label().logical(), row.description);
    EXPECT_EQ(texts.score.logical(), row.score);
    EXPECT_EQ(texts.missing.logical(), row.missing);
  }
}

}  // namespace
}  // namespace parvaz
