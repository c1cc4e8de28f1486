#include "campaign/chapters/chapter_select.hpp"

#include "engine/input/input.hpp"
#include "tests/campaign/campaign_test.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

TEST(ChapterProgress, CountsAStarOnAnyDifficulty) {
  Progress progress;
  progress.level(2).stars = {0, 2, 0};
  progress.level(3).stars = {3, 1, 0};
  const ChapterProgress some = chapter_calc_progress(progress, 1, 77);
  EXPECT_EQ(some.levels_completed, 2);
  EXPECT_EQ(some.stars_collected, 6);
  EXPECT_EQ(some.max_stars, 687);
  EXPECT_EQ(some.diff_progress, (std::array{3.0 / 231, 3.0 / 228, 0.0}));
}

// The first level has its easy difficulty alone, so the chapter's total is what the campaign can give.
TEST(ChapterProgress, EveryStarFillsTheChapter) {
  Progress progress;
  win_levels(progress, 1, level_count);
  const ChapterProgress full = chapter_calc_progress(progress, 1, level_count);
  EXPECT_EQ(full.stars_collected, 687);
  EXPECT_EQ(full.max_stars, full.stars_collected);
  EXPECT_EQ(full.diff_progress, (std::array{1.0, 1.0, 1.0}));

  // Stars in the slots of a difficulty that the first level does not offer, as a win there with a harder
  // difficulty left over writes them, neither pass the total nor count the level as completed.
  Progress odd;
  odd.level(1).stars = {0, 3, 3};
  const ChapterProgress shown = chapter_calc_progress(odd, 1, level_count);
  EXPECT_EQ(shown.stars_collected, 0);
  EXPECT_EQ(shown.levels_completed, 0);
  progress.level(1).stars = {3, 3, 3};
  EXPECT_EQ(chapter_calc_progress(progress, 1, level_count).stars_collected, 687);
}

class ChapterSelectTest : public GameTest {
 protected:
  ChapterSelectTest() { driver.open(Room::chapter_choose_room); }

  static Vec2 card(int number) { return chapter_card_boxes({1920, 1080})[number - 1].centre(); }
  const Toast& toast() { return world.first<ChapterSelect>(Kind::obj_chapter_select)->notice(); }
};

TEST_F(ChapterSelectTest, TheFirstChapterOpensFourFramesAfterThePressWhateverFollows) {
  game.input.touch_down(0, card(1));
  step();
  driver.press(Key::back);
  step();
  EXPECT_EQ(world.room(), Room::chapter_choose_room);
  step();
  EXPECT_EQ(world.room(), Room::room_chapter_1_levels);
}

TEST_F(ChapterSelectTest, LaterChaptersStayLockedAndEachTouchRestartsTheToast) {
  win_levels(game.state<Progress>(), 1, level_count);
  driver.open(Room::chapter_choose_room);
  for (int number = 2; number <= chapter_count; ++number) {
    driver.tap(card(number));
    step(118);
    ASSERT_EQ(world.room(), Room::chapter_choose_room);
    EXPECT_TRUE(toast().showing());
  }
  step();
  EXPECT_FALSE(toast().showing());
}

}  // namespace
}  // namespace parvaz
