/*
 * Plays touches, keys and frames against the room history, the Back button, picture buttons and
 * the drag list. The fixture opens a large room, and each test then seeds the shared history or
 * creates a widget before feeding it input. The touch helpers change one thing and step at once,
 * so press, move and release reach the widgets in separate frames. Room changes also show only
 * after a step.
 */
#include "core/room_history.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/drag_list.hpp"
#include "core/ui/sprite_button.hpp"
#include "engine/input/input.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// Any built rooms will do; these are never stepped for long enough to move on by themselves.
constexpr Room first = Room::room831;
constexpr Room second = Room::room41;

// Stands for a screen that polls the Back button.
class BackScreen final : public Instance {
 public:
  BackScreen(const Spawn& spawn, std::optional<Room> back_target) : Instance(spawn), target(back_target) {}

 private:
  void on_step() override { back_button_check(game, target); }

  std::optional<Room> target;
};

class CountingButton final : public SpriteButton {
 public:
  // The mask alone sets where a touch counts: 100 by 100 from the button's position.
  explicit CountingButton(const Spawn& spawn) : SpriteButton(spawn, {}) { set_mask(Rect{0, 0, 100, 100}); }

  int activations = 0;

 private:
  void on_activated() override { ++activations; }
};

class Widgets : public GameTest {
 protected:
  void SetUp() override { world.open(Room::level1_room, {.size = {1920, 1080}, .view_size = {1920, 1080}}); }

  void touch_down(Vec2 at) {
    game.input.touch_down(0, at);
    step();
  }
  void touch_move(Vec2 at) {
    game.input.touch_move(0, at);
    step();
  }
  void touch_up(Vec2 at) {
    game.input.touch_up(0, at);
    step();
  }
  void show_back_button(std::optional<Room> target) {
    world.create<BackScreen>(Kind::load_plase, {}, target);
  }

  // A reference into the game's state, so assigning to it replaces the history that the code under
  // test reads.
  std::vector<Room>& history = game.state<RoomHistory>().room_history;
};

TEST_F(Widgets, TheHistoryKeepsTheTwentyNewestRoomsWithoutRepeats) {
  // Each move records the room being left. The last, i = 24, leaves second for first, so second is
  // the newest entry, and the 25 records are cut to 20.
  for (int i = 0; i < 25; ++i) {
    go_to_room(game, i % 2 == 0 ? first : second);
    step();
  }
  EXPECT_EQ(history.size(), 20U);
  EXPECT_EQ(history.back(), second);

  // The present room is first, which is already the newest entry, so leaving it adds nothing.
  history = {first};
  go_to_room(game, second);
  EXPECT_EQ(history, std::vector{first});
}

TEST_F(Widgets, GoingBackSkipsThePresentRoomAndEndsAtTheMainMenu) {
  driver.open(second);
  // The newest entry is the present room, so going back drops it and takes first, which empties
  // the list.
  history = {first, second};
  go_back_room(game);
  step();
  EXPECT_EQ(world.room(), first);
  EXPECT_TRUE(history.empty());
  go_back_room(game);
  step();
  EXPECT_EQ(world.room(), Room::room4);
}

TEST_F(Widgets, BackTakesOnlyANewPressInItsCornerAndKeepsTheRelease) {
  history = {second, first};
  show_back_button(first);
  // The press starts outside the corner; sliding into it and letting go there must not count.
  touch_down({341, 50});
  touch_move({100, 50});
  touch_up({100, 50});
  EXPECT_EQ(world.room(), Room::level1_room);

  driver.tap({0, 0});
  EXPECT_EQ(world.room(), first);
  // The entry for the room gone to is dropped, and the room left is not recorded.
  EXPECT_EQ(history, std::vector{second});
  EXPECT_FALSE(game.input.touch().released);
}

TEST_F(Widgets, BackToThePresentRoomFallsBackOnTheHistory) {
  history = {first};
  show_back_button(world.room());
  driver.press(Key::back);
  EXPECT_EQ(world.room(), first);
}

TEST_F(Widgets, APictureButtonIgnoresATouchOlderThanItself) {
  touch_down({50, 50});
  const auto& button = world.create<CountingButton>(Kind::load_plase, {});
  // The finger went down before the button existed, so letting go over it is no activation.
  touch_up({50, 50});
  driver.tap({150, 50});
  EXPECT_EQ(button.activations, 0);
  driver.tap({50, 50});
  EXPECT_EQ(button.activations, 1);
}

TEST_F(Widgets, ADragListFollowsPastTenPixelsThenFlingsAsFarAsItsLimit) {
  const std::array items{&spawn(Kind::light_object_buy, {100, 50}),
                         &spawn(Kind::light_object_buy, {400, 50})};
  const double half_width = 32;
  scroolable_horizontal_list_create(game, 0, 700, 5, items);
  const bool& tekan = game.state<DragListState>().tekan;

  touch_down({500, 500});
  // Exactly ten pixels is still a tap; the drag begins at eleven.
  touch_move({510, 500});
  EXPECT_EQ(items[0]->position.x, 100);
  EXPECT_FALSE(tekan);
  touch_move({511, 500});
  // Once begun, the drag follows the whole distance from the press: 503 - 500 = 3, so 100 becomes
  // 103.
  touch_move({503, 500});
  EXPECT_EQ(items[0]->position.x, 103);
  EXPECT_TRUE(tekan);

  touch_move({553, 500});
  touch_up({553, 500});
  // tekan outlasts the release: it holds for the release frame and four more, then clears.
  step(4);
  EXPECT_TRUE(tekan);
  step();
  EXPECT_FALSE(tekan);
  step(60);
  // The limit holds the item's edge, so its centre stops at 700 - 32 = 668 and the other item, 300
  // behind, at 368.
  EXPECT_EQ(items[1]->position, (Vec2{700 - half_width, 50}));
  EXPECT_EQ(items[1]->position.x - items[0]->position.x, 300);
}

}  // namespace
}  // namespace parvaz
