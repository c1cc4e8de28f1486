/*
 * Drives the map room's level strip with taps and raw touches, then reads the strip, the room and
 * the saved progress to see what came of them. Progress is shared by reference, so a test writes
 * its wins first and calls open() after. Touch points come from a layout of the current screen
 * size, shifted by the strip's own scroll.
 */
#include "campaign/strip/level_strip.hpp"
#include "core/single_value.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "tests/campaign/campaign_test.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class LevelStripTest : public GameTest {
 protected:
  // Enters the map room again on each call, so use the reference it returns and not one from an
  // earlier call.
  LevelStrip& open() {
    driver.open(Room::map_room);
    step();
    return *world.first<LevelStrip>(Kind::obj_level_select);
  }
  LevelStripLayout layout() const { return LevelStripLayout{game.screen.gui_size()}; }
  Rect card(const LevelStrip& strip, int number) const { return layout().card(number - 1, strip.scroll); }
  // Fills in each level's own sub_score too, the figure that the map's recount adds up.
  void win(int first, int last, LevelStars stars = all_stars) {
    win_levels(progress, first, last, stars);
    for (int number = first; number <= last; ++number)
      progress.level(number).sub_score = progress.level(number).stars.sum();
  }

  Progress& progress = game.state<Progress>();
};

TEST_F(LevelStripTest, TheNewLevelStandsSecondFromTheLeft) {
  const double pitch = LevelStripLayout::pitch * layout().ks;
  LevelStrip& fresh = open();
  EXPECT_EQ(fresh.new_level_number, 1);
  EXPECT_EQ(fresh.scroll, 0);

  win(1, 1);
  EXPECT_EQ(open().scroll, 0);  // level 2 is new, and the strip keeps its left end

  win(1, 39);
  LevelStrip& fortieth = open();
  EXPECT_EQ(fortieth.new_level_number, 40);
  // Level 40 has index 39 and stands one place in from the left: 39 - 1 = 38 pitches.
  EXPECT_DOUBLE_EQ(fortieth.scroll, -38 * pitch);

  win(1, 76);
  // By the same sum level 77 would ask for 75 pitches, but the strip stops at its end.
  EXPECT_DOUBLE_EQ(open().scroll, layout().min_scroll());

  // Every open level has a star and the next is held back: no level is new.
  progress = {};
  win(1, 9, {1, 0, 0});
  EXPECT_EQ(open().new_level_number, 0);
}

TEST_F(LevelStripTest, ARowAndTheStartButtonStartTheLevelOnThatDifficulty) {
  win(1, 1);
  LevelStrip& strip = open();
  const Rect second = card(strip, 2);
  driver.tap(layout().row(second, true, 1).centre());
  EXPECT_EQ(strip.selected_diff[1], 1);
  EXPECT_EQ(strip.selected_diff[0], 0);
  driver.tap(layout().start_button(second).centre());
  EXPECT_EQ(world.room(), Room::level2_room);
  // Rows count from 0 and hard_level from 1, so row 1 gives 2.
  EXPECT_EQ(progress.hard_level, 2);
}

TEST_F(LevelStripTest, AFingerThatTravelsOrBeginsInTheHeaderStartsNothing) {
  LevelStrip& strip = open();
  const Vec2 start = layout().start_button(card(strip, 1)).centre();
  game.input.touch_down(0, start);
  step();
  // The finger goes 8 px out and comes back, so its end points alone would look like a tap.
  for (const double x : {8.0, 0.0}) {
    game.input.touch_move(0, start + Vec2{x, 0});
    step();
  }
  game.input.touch_up(0, start);
  step();
  EXPECT_EQ(world.room(), Room::map_room);

  game.input.touch_down(0, {card(strip, 3).centre().x, 60});  // clear of the Back button
  step();
  game.input.touch_up(0, start);
  step();
  EXPECT_EQ(world.room(), Room::map_room);

  // The same point answers a plain tap, so it was the gesture that was refused above, not the
  // place.
  driver.tap(start);
  EXPECT_EQ(world.room(), Room::level1_room);
  EXPECT_EQ(progress.hard_level, 1);
}

TEST_F(LevelStripTest, ALockedCardAnswersEveryTapWithTheToast) {
  LevelStrip& strip = open();
  driver.tap(layout().start_button(card(strip, 3)).centre());
  EXPECT_EQ(world.room(), Room::map_room);
  EXPECT_TRUE(strip.toast().showing());
  step(2 * 60);
  EXPECT_FALSE(strip.toast().showing());
}

// The older map counts the air force's stars in, whatever total was stored before.
TEST_F(LevelStripTest, TheMapRecountsAndSavesTheStars) {
  win(1, 4);
  progress.level(1).sub_score = 3;
  progress.level(2).sub_score = 9;
  for (int number = 3; number <= 77; ++number) progress.level(number).sub_score = 0;
  progress.havaneroz(1).sub_score = 5;
  // A stale total, to be replaced and not added to: 3 + 9 + 5 from havaneroz gives 17.
  progress.sub_score = 100;
  open();
  EXPECT_EQ(progress.sub_score, 17);
  EXPECT_EQ(load_single_value(game, "pos23.dat", "pos23", -1), 17);
}

}  // namespace
}  // namespace parvaz
