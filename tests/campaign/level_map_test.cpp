/*
 * Drives the level map as a player does, with taps, swipes, pinches, the wheel and the back key,
 * and reads the result from the map's selection, camera, toast and the sounds played. Progress is
 * written before the map opens, because the map compares it with what it showed on the last visit
 * to decide what to animate. Most tests settle the camera before they aim, since node positions
 * are screen positions that move with it. The last part covers leaving for a level: the loading
 * card, the sound warm-up, locked levels and a room that does not exist.
 */
#include "campaign/map/level_map.hpp"

#include <string_view>

#include "core/menu_state.hpp"
#include "core/ui/doors.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "tests/campaign/campaign_test.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/missing_room.hpp"

namespace parvaz {
namespace {

// The inherited constructors let a derived fixture start the game with its own options, as the one
// without the last room does.
class LevelMapTest : public GameTest {
 protected:
  using GameTest::GameTest;
  LevelMapTest() = default;
  LevelMap& map() { return *world.first<LevelMap>(Kind::obj_level_select_map); }
  void enter() { driver.open(Room::room_chapter_1_levels); }
  void settle() {
    // The fixed wait comes first because a camera that has not yet begun to move would count as
    // settled at once.
    step(30);
    ASSERT_TRUE(driver.step_until([this] { return !map().camera().moving(); }, 200));
  }
  void enter_having_won(int levels) {
    win_levels(progress, 1, levels);
    enter();
    settle();
  }
  // Takes the level's number, counted from 1, while node_position() and selected() use the index
  // from 0.
  void tap_level(int number) {
    driver.tap(map().node_position(number - 1));
    settle();
  }
  void tap_start() { driver.tap(map().layout().start_button().centre()); }
  void swipe(Vec2 from, Vec2 by) {
    input.touch_down(0, from);
    step();
    // A step after each event gives the map a frame to see the press, the move and the release
    // separately.
    input.touch_move(0, from + by);
    step();
    input.touch_up(0, from + by);
    step();
  }
  // Positive notches zoom in and negative ones zoom out, one a frame.
  void turn_wheel(int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch) {
      input.turn_wheel(sign(notches));
      step();
    }
  }

  Progress& progress = game.state<Progress>();
  Input& input = game.input;
};

TEST_F(LevelMapTest, AFirstVisitGlidesToTheNewLevelAndAnimatesNothing) {
  enter_having_won(15);
  step(60);
  // With 15 levels won, index 15 is level 16, the first one not yet won.
  EXPECT_EQ(map().selected(), 15);
  EXPECT_LT(distance(map().node_position(15), map().layout().focus()), 1e-6);
  EXPECT_DOUBLE_EQ(map().camera().zoom(), 2);
  EXPECT_EQ(played("snd_map_star"_sound) + played("snd_map_unlock"_sound), 0);
  EXPECT_EQ(game.state<MenuState>().level_select_room, Room::room_chapter_1_levels);
}

TEST_F(LevelMapTest, AfterAWinTheNextLevelUnlocksAndTheStarsCountUp) {
  // This visit with nothing won is what the next one is compared with; without it the win would
  // belong to a first visit, which animates nothing.
  enter_having_won(0);
  win_levels(progress, 1, 1);
  enter();
  std::vector<int> star_frames;
  for (int frame = 1; frame <= 120; ++frame) {
    step();
    EXPECT_EQ(map().selected(), frame < 40 ? std::nullopt : std::optional{1}) << frame;
    // A rise in the running total marks the frame of a star's sound: three stars, seven frames
    // apart.
    if (played("snd_map_star"_sound) > std::ssize(star_frames)) star_frames.push_back(frame);
  }
  EXPECT_EQ(star_frames, (std::vector{51, 58, 65}));

  // On a third visit the totals stay at one unlock and three stars, so nothing is played twice.
  enter();
  step(120);
  EXPECT_EQ(played("snd_map_unlock"_sound), 1);
  EXPECT_EQ(played("snd_map_star"_sound), 3);
}

TEST_F(LevelMapTest, TapsSelectAnotherCellOrCloseThePanel) {
  enter_having_won(0);
  tap_level(1);
  EXPECT_EQ(played("snd_map_select"_sound), 0);
  // One unit inside the header: the tap stops there and does not reach the map to close the panel.
  driver.tap({900, MapLayout::header_bottom - 1});
  EXPECT_EQ(map().selected(), 0);
  tap_level(2);
  EXPECT_EQ(map().selected(), 1);
  EXPECT_EQ(played("snd_map_select"_sound), 1);

  // Drags the map down so that the point tapped next has no cell under it.
  swipe({600, 300}, {0, 500});
  settle();
  driver.tap({800, 200});
  EXPECT_FALSE(map().selected());
}

TEST_F(LevelMapTest, ADragOfFourteenUnitsFlingsAndALesserOneTaps) {
  enter_having_won(15);
  const Vec2 neighbour = map().node_position(16);
  // The two axes add up: 7 + 7 makes 14 and drags, while 7 + 6 below makes 13 and still taps.
  swipe(neighbour, {7, 7});
  settle();
  EXPECT_EQ(map().selected(), 15);
  // The finger moved only 7 units across, so a shift of over 30 is the fling's momentum.
  EXPECT_GT(map().node_position(16).x, neighbour.x + 30);
  swipe(map().node_position(16), {7, 6});
  EXPECT_EQ(map().selected(), 16);
}

TEST_F(LevelMapTest, APinchZoomsAboutItsMiddleAndNeverEndsInATap) {
  enter_having_won(15);
  const Vec2 middle = map().node_position(16);
  input.touch_down(0, middle - Vec2{0, 40});
  step();
  input.touch_down(1, middle + Vec2{0, 40});
  step();
  input.touch_move(0, middle - Vec2{0, 60});
  input.touch_move(1, middle + Vec2{0, 60});
  step();
  input.touch_up(1, middle + Vec2{0, 60});
  // The second finger rests alone for three frames and lifts without moving, which would pass for
  // a tap if the pinch were forgotten.
  step(3);
  input.touch_up(0, middle - Vec2{0, 60});
  step();
  // The fingers go from 80 to 120 units apart, a factor of 1.5 on the starting zoom of 2.
  EXPECT_NEAR(map().camera().zoom(), 3, 1e-9);
  EXPECT_LT(distance(map().node_position(16), middle), 1e-6);
  EXPECT_EQ(map().selected(), 15);
}

TEST_F(LevelMapTest, TheWheelZoomsAboutThePointerAndTheMapAlwaysCoversTheWindow) {
  enter_having_won(15);
  const Vec2 pointer = map().node_position(16);
  input.touch_move(0, pointer);
  turn_wheel(10);
  EXPECT_NEAR(map().camera().zoom(), 3.6, 1e-9);
  EXPECT_LT(distance(map().node_position(16), pointer), 1e-6);
  turn_wheel(-30);
  // Zooming out stops once the view is as wide as the map, 4455, however many notches follow.
  EXPECT_NEAR(map().camera().view().width(), 4455, 1e-6);
  driver.resize({2400, 1080});
  step();
  EXPECT_NEAR(map().camera().view().left, 0, 1e-6);
  EXPECT_NEAR(map().camera().view().right, 4455, 1e-6);
}

TEST_F(LevelMapTest, TheMinimapScrollsTheViewOnlyWhileItShows) {
  enter_having_won(0);
  swipe(map().minimap_position(60), map().minimap_position(38) - map().minimap_position(60));
  // The cell at index 38 ends in the middle of the 1920 by 1080 screen, and the drag selects
  // nothing.
  EXPECT_LT(distance(map().node_position(38), {960, 540}), 1e-6);
  EXPECT_EQ(map().selected(), 0);

  // Fully zoomed out the minimap is hidden, so a tap at the same place reaches the map beneath.
  turn_wheel(-30);
  settle();
  driver.tap(map().minimap_position(38));
  EXPECT_NE(map().selected(), 0);
}

TEST_F(LevelMapTest, StartWaitsOutTheLoadingCardAndTheFirstLevelIsAlwaysEasy) {
  progress.hard_level = 3;
  enter_having_won(0);
  step(4 *
       60);  // the map warms a sound a frame from its 76th frame, and then the card waits for nothing else
  // The press on the third difficulty has no effect on the first level, and neither does the back
  // key once the card is up.
  driver.tap(map().layout().difficulty_row(2).centre());
  tap_start();
  driver.press(Key::back);
  step(LoadingCard::loading_min - 3);
  ASSERT_EQ(world.room(), Room::room_chapter_1_levels);
  step();
  EXPECT_EQ(world.room(), Room::level1_room);
  EXPECT_EQ(progress.hard_level, 1);
}

// The first start in a run, before the map has warmed a sound, waits for the warm-up, which hurries at six
// sounds a frame; once it is done, the card shows for no longer than its shortest.
TEST_F(LevelMapTest, AStartBeforeTheWarmUpWaitsForItAtSixSoundsAFrame) {
  enter();
  step(20);  // the panel slides in; the map warms nothing in its first 75 frames
  const int sounds = static_cast<int>(game.audio.sound_names().size());
  // The warm-up has to outlast the card's shortest showing, or the frames counted below would
  // measure the card.
  ASSERT_GT(sounds, 6 * LoadingCard::loading_min);
  tap_start();
  ASSERT_TRUE(map().loading());
  const int frames = frames_while([this] { return world.room() == Room::room_chapter_1_levels; });
  // Adding 5 rounds the division up: 601 sounds would need 101 frames, the last for a single
  // sound.
  EXPECT_EQ(frames, (sounds + 5) / 6);
}

TEST_F(LevelMapTest, ALockedLevelDoesNotStart) {
  enter_having_won(0);
  tap_level(2);
  tap_start();
  EXPECT_FALSE(map().loading());
  EXPECT_EQ(map().notice().message().logical(), "ستاره‌ی کافی ندارید");
}

TEST_F(LevelMapTest, ALevelKeepsItsChosenDifficultyAndStartsOnIt) {
  enter_having_won(1);
  driver.tap(map().layout().difficulty_row(2).centre());
  // Going to level 1 and back shows that the choice is kept with level 2; row index 2 stands for
  // difficulty 3.
  tap_level(1);
  tap_level(2);
  tap_start();
  step(LoadingCard::loading_min);
  EXPECT_EQ(world.room(), Room::level2_room);
  EXPECT_EQ(progress.hard_level, 3);
}

// A game whose rooms lack the last level, as an install that lost a file would.
class LevelMapWithoutTheLastRoomTest : public LevelMapTest {
 protected:
  LevelMapWithoutTheLastRoomTest() : LevelMapTest(options_without_room("level77_room")) {}
  ~LevelMapWithoutTheLastRoomTest() override { remove_rooms_without("level77_room"); }
};

TEST_F(LevelMapWithoutTheLastRoomTest, ALevelWithoutARoomSaysSoAndLeavesTheMapUsable) {
  ASSERT_FALSE(world.is_built(Room::level77_room));
  // 76 wins put the selection on level 77, whose room is the one left out.
  enter_having_won(76);
  tap_start();
  const auto* toast = world.first<MissingRoomToast>(Kind::obj_toast);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message().logical(), "روم «مرحله‌ی 77» هنوز ساخته نشده");
  // The back key works again, so the failed start has not left the map in its loading state.
  driver.press(Key::back);
  EXPECT_EQ(world.room(), Room::chapter_choose_room);
}
}  // namespace
}  // namespace parvaz
