/*
 * Drives the tutorial's step counter through the menu and battle rooms and checks which guide,
 * button or missile is there at a given step. The fixture holds a reference to the counter inside
 * the game's Milestones, so writing it moves the real tutorial and reading it shows what the game
 * has done since. A test sets the step first, then opens a room or spawns the guide, then lets
 * some frames pass before it looks.
 */
#include "core/milestones.hpp"
#include "mission/tutorial/lessons.hpp"
#include "tests/mission/mission_test.hpp"

namespace parvaz {
namespace {

class Tutorial : public MissionTest {
 protected:
  // The step must be written before the room opens, since the guide is judged against it. Two
  // frames then pass before the world is searched.
  bool guide_comes(Room room, int at_step) {
    tuto = at_step;
    driver.open(room);
    step(2);
    return world.exists(Kind::character_tutorials);
  }

  int& tuto = game.state<Milestones>().tuto;
};

TEST_F(Tutorial, TheGuideStandsOnlyInTheRoomOfThePresentStep) {
  for (int at_step = 0; at_step <= 7; ++at_step) {
    SCOPED_TRACE(at_step);
    EXPECT_EQ(guide_comes(Room::room4, at_step), at_step <= 3);
    EXPECT_EQ(guide_comes(Room::room_network, at_step), at_step == 4 || at_step == 5);
    EXPECT_EQ(guide_comes(Room::level1_room, at_step), at_step == 6);
  }
}

TEST_F(Tutorial, EachMenuStepLeavesOnePlainButtonOn) {
  constexpr Kind buttons[]{Kind::abuit_obj_min, Kind::shell_obj_min, Kind::best_score_obj,
                           Kind::play_obj_min};
  tuto = 0;
  for (const Kind button : buttons) spawn(button);
  spawn(Kind::character_tutorials);
  for (; tuto <= 3; ++tuto) {
    step(5);
    // Step 0 leaves the four buttons off, because i > 0 fails; step 2 leaves just buttons[2],
    // best_score_obj.
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(world.exists(buttons[i]), i == tuto && i > 0) << tuto << i;
  }
}

TEST_F(Tutorial, ATapEndsTheGreetingButNotAStepThatPointsAtAButton) {
  ASSERT_TRUE(guide_comes(Room::room4, 0));
  for (int tap = 0; tap < 2; ++tap) {
    step(60);
    driver.tap({1500, 500});
    // The first tap moves step 0 to 1. The second falls on step 1 and must leave it there.
    EXPECT_EQ(tuto, 1);
  }
}

TEST_F(Tutorial, EnemyMissilesWaitForTheLastLesson) {
  tuto = 6;
  spawn(Kind::character_tutorials);
  step(15);
  Instance& missile = spawn(Kind::character_ract_obj, {100, 100});
  step(40);
  EXPECT_TRUE(missile.suspended());
  driver.press(Key::space);
  // The missile has stayed suspended for 40 frames, so its release here is owed to the key press.
  EXPECT_TRUE(driver.step_until([&] { return missile.in_play(); }, 21));
}

}  // namespace
}  // namespace parvaz

namespace parvaz {
namespace {

// New players ran dry in their first sorties.
TEST(FirstLesson, SaysThatTheTankIsSmallAndThatLandingRefuelsAndRearms) {
  const std::string_view text = lesson_of(6).text;
  for (const std::string_view word : {"باک کوچک", "سوخت", "مهمات", "فرود"}) {
    EXPECT_NE(text.find(word), std::string_view::npos) << word;
  }
}

TEST_F(Tutorial, ThePressThatClosesTheBattleLessonDoesNotTakeOff) {
  ASSERT_TRUE(guide_comes(Room::level1_room, 6));
  step(60);
  driver.press(Key::enter);
  step(30);
  EXPECT_EQ(tuto, 7);
  EXPECT_EQ(player_jet(world)->up_t(), FlightPhase::free);  // parked, not rolling
  driver.press(Key::enter);
  EXPECT_TRUE(driver.step_until([this] { return battle.tekup == FlightState::airborne; }, 400));
}

}  // namespace
}  // namespace parvaz
