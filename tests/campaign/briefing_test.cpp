/*
 * Runs the briefing rooms step by step and checks when their papers, stamp and photos appear, how
 * these answer a finger, and when the start control works. Timing is counted in steps from
 * entering the room, so a test waits a fixed number of them before it touches anything. The last
 * fixture takes the battle's room away to see what the start does when it cannot go on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "campaign/operations/briefing.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/save_store.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/missing_room.hpp"

namespace parvaz {
namespace {

// paper_flick_step returns the move and lowers the speed it is given. From 10 the speeds are 10, 7
// and 4, which give 2.5, 1.75 and 1; the 1 left over is smaller than the loss of 3 and counts as
// rest. A flick the other way mirrors this.
TEST(PaperFlickTest, AFlickLosesThreeAStepAndMovesAQuarterOfItsSpeed) {
  for (const double sign : {1.0, -1.0}) {
    double speed = 10 * sign;
    std::vector<double> moves;
    for (int step = 0; step < 6; ++step) moves.push_back(paper_flick_step(speed));
    EXPECT_EQ(moves, (std::vector<double>{2.5 * sign, 1.75 * sign, 1 * sign, 0, 0, 0}));
    EXPECT_EQ(speed, 0);
  }
}

class BriefingTest : public GameTest {
 protected:
  void enter(Room room) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(world.go_to(room));
    step();
  }
  Instance* first(Kind kind) { return world.first(kind); }
};

TEST_F(BriefingTest, TheBoardPaperTextStampAndPhotosComeOnTimeAndTheStartArmsAfterThePaper) {
  enter(Room::story_room_baqdad);
  const Instance* start = first(Kind::playe_missile_obj);
  ASSERT_NE(start, nullptr);
  struct Moment {
    int step;
    Kind kind;
    int count;
  };
  // Counted from the manager's creation.
  int now = 1;
  for (const Moment& moment :
       {Moment{9, Kind::bord1_obj, 0}, Moment{11, Kind::bord1_obj, 1}, Moment{24, Kind::bord1_obj1, 0},
        Moment{27, Kind::bord1_obj1, 1}, Moment{65, Kind::tetx_obj11, 0}, Moment{66, Kind::tetx_obj11, 1},
        Moment{68, Kind::mohr_obj, 1}, Moment{83, Kind::map_oserak_obj, 1},
        Moment{135, Kind::map_oserak_zed_obj11, 0}, Moment{142, Kind::map_oserak_zed_obj11, 1},
        Moment{380, Kind::map_oserak_zed_obj1111, 0}, Moment{381, Kind::map_oserak_zed_obj1111, 1}}) {
    step(moment.step - now);
    now = moment.step;
    EXPECT_EQ(static_cast<int>(world.count(moment.kind)), moment.count) << "at " << moment.step;
  }
  EXPECT_GE(start->frame, 1);
  EXPECT_EQ(first(Kind::bord1_obj)->depth, 100);
  EXPECT_EQ(played("paper_sound"_sound), 2);
  EXPECT_EQ(played("mohr_sound"_sound), 1);
  // The loop ended at step 381, so the fifth picture sound is checked at step 385 and the sixth at
  // 386.
  step(4);
  EXPECT_EQ(played("pictur_sound"_sound), 5);
  step();
  EXPECT_EQ(played("pictur_sound"_sound), 6);
}

TEST_F(BriefingTest, TheStartControlIsDeadUntilArmed) {
  enter(Room::story_room_oserak);
  // Too early for the start: it still shows frame 0 at step 150, while the last test finds it
  // armed in this same room after 240.
  step(150);
  const Instance* start = first(Kind::playe_missile_obj);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->frame, 0);
  driver.tap(world.room_to_gui(start->position));
  step(3);
  EXPECT_EQ(world.room(), Room::story_room_oserak);
  EXPECT_FALSE(world.exists(Kind::load_plase));
}

TEST_F(BriefingTest, APaperDraggedPastItsRangeSpringsBackAndStays) {
  enter(Room::story_room_alvand);
  step(80);
  Instance* paper = first(Kind::bord1_obj1);
  ASSERT_NE(paper, nullptr);
  // Taken once, before the drag, so the moves below are measured from a fixed point: eight of 110
  // make 880 upwards.
  const Vec2 grip = world.room_to_gui(paper->position + Vec2{150, 300});
  game.input.touch_down(0, grip);
  step();
  for (int move = 1; move <= 8; ++move) {
    game.input.touch_move(0, grip - Vec2{0, 110.0 * move});
    step();
  }
  game.input.touch_up(0, grip - Vec2{0, 880});
  step();
  // Makes sure the drag really went past the limit; otherwise the spring back would not be tested.
  ASSERT_LE(paper->position.y, -320);
  step(200);
  EXPECT_GT(paper->position.y, -320);
  const double rested = paper->position.y;
  step(30);
  // Compared exactly: the paper has come to a full rest and does not creep on.
  EXPECT_EQ(paper->position.y, rested);
}

TEST_F(BriefingTest, APressedPhotoFollowsTheFingerGreyedAndInFrontAndIsLetGoOnRelease) {
  enter(Room::story_room_alvand);
  // Waits until the last photo has appeared, which the timing test sees at step 381 in another
  // briefing room.
  step(420);
  Instance* photo = first(Kind::map_oserak_zed_obj);
  ASSERT_NE(photo, nullptr);
  const Vec2 from = photo->position;
  // Pressed on the photo's own position, so its later place must equal the finger's exactly.
  game.input.touch_down(0, world.room_to_gui(from));
  step(2);
  game.input.touch_move(0, world.room_to_gui(from + Vec2{60, -40}));
  step();
  EXPECT_EQ(photo->position, (from + Vec2{60, -40}));
  EXPECT_TRUE(photo->tint == rgb(0x808080));
  EXPECT_EQ(photo->depth, -1);
  game.input.touch_up(0, world.room_to_gui(from + Vec2{60, -40}));
  step();
  EXPECT_TRUE(photo->tint == white);
  // The photo stays where it was dropped instead of returning to its old place.
  step(5);
  EXPECT_EQ(photo->position, (from + Vec2{60, -40}));
}

// A game whose rooms lack the reactor's battle.
class BriefingWithoutItsBattleTest : public GameTest {
 protected:
  // The destructor removes the rooms prepared under this name, so both calls must use the same
  // string.
  BriefingWithoutItsBattleTest() : GameTest(options_without_room("benhaet_room_h3")) {}
  ~BriefingWithoutItsBattleTest() override { remove_rooms_without("benhaet_room_h3"); }
};

TEST_F(BriefingWithoutItsBattleTest, AStartThatCannotOpenTheBattleStaysUnderTheLoadingOverlayAndTriesAgain) {
  ASSERT_FALSE(world.is_built(Room::benhaet_room_h3));
  ASSERT_TRUE(world.go_to(Room::story_room_oserak));
  step(240);
  const Instance* start = world.first(Kind::playe_missile_obj);
  ASSERT_NE(start, nullptr);
  ASSERT_GE(start->frame, 1);
  for (int release = 1; release <= 2; ++release) {
    SCOPED_TRACE(release);
    // Removed before each release, so that finding the file afterwards proves this release wrote
    // it.
    game.saves.remove("457_q1.dat");
    driver.tap(world.room_to_gui(start->position));
    step(3);
    EXPECT_EQ(world.room(), Room::story_room_oserak);
    // One overlay after the second release too: trying again does not stack another on top.
    EXPECT_EQ(world.count(Kind::load_plase), 1);
    EXPECT_TRUE(game.saves.exists("457_q1.dat"));
    step(120);
    EXPECT_EQ(world.count(Kind::load_plase), 1);
  }
}

}  // namespace
}  // namespace parvaz
