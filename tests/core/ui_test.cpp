/*
 * Plays a finger into Input, one frame for each event, and steps the interface piece under test on
 * the result. Buttons, scroller and popup are tested that way. The loading sequence is stepped
 * alone and judged by its frame count, and the last test runs the whole game through a Driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/startup/loading_sequence.hpp"
#include "core/startup/startup.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/popup.hpp"
#include "core/ui/scroller.hpp"
#include "dev/driver.hpp"
#include "engine/game.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr Rect gui{0, 0, 1920, 1080};

// Plays one finger, a step for each event, and runs `each_step` in every step.
class Gesture : public testing::Test {
 protected:
  // begin_frame comes first, so that each_step works on the new frame's input. each_step must be
  // set by then, as calling an empty std::function throws.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      input.begin_frame();
      each_step();
    }
  }
  void down(Vec2 at) {
    input.touch_down(0, at);
    step();
  }
  void up(Vec2 at) {
    input.touch_up(0, at);
    step();
  }
  // Needs at least one point. The release takes a frame of its own at the last point, so n points
  // last n + 1 frames and a single point makes a tap.
  void stroke(std::initializer_list<Vec2> path) {
    down(*path.begin());
    for (const Vec2 at : std::span{path}.subspan(1)) {
      input.touch_move(0, at);
      step();
    }
    up(*std::rbegin(path));
  }

  Input input;
  std::function<void()> each_step;
};

// A press must begin and end on the same box, with 8 units of slack: 307 is 7 beyond the edge at
// 300 and counts, 109 is 9 beyond the edge at 100 and doesn't. Leaving the box in between is
// allowed.
TEST_F(Gesture, AButtonActsOnlyWhenPressedAndReleasedOnIt) {
  constexpr Rect boxes[]{{0, 0, 100, 50}, {200, 0, 300, 50}};
  ButtonPress press;
  std::vector<int> acted;
  each_step = [&] {
    if (const auto button = press.step(input.touch(), box_at(boxes, input.touch().position, 8))) {
      acted.push_back(*button);
    }
  };
  stroke({{50, 25}, {250, 25}});
  stroke({{150, 25}, {50, 25}});
  stroke({{50, 25}, {109, 25}});
  EXPECT_TRUE(acted.empty());
  stroke({{250, 25}, {150, 25}, {307, 25}});
  EXPECT_EQ(acted, std::vector{1});
  EXPECT_FALSE(press.is_down(1));
}

class ScrollerTest : public Gesture {
 protected:
  ScrollerTest() {
    // The view is 400 wide and 500 high. content is read anew in each step, so a test can change
    // it midway.
    each_step = [this] { scroller.step(input, {100, 100, 500, 600}, content); };
  }

  Scroller scroller;
  double content = 2000;
};

// Vertical travel is summed there and back: 6 + 5 = 11 is still a tap despite the wide sideways
// move, while 6 + 6 = 12 isn't, though it ends where it began. The tap is placed at the press, not
// the release. The last stroke starts outside the view.
TEST_F(ScrollerTest, TellsATapFromADragByThePathTravelled) {
  stroke({{150, 300}, {400, 306}, {400, 301}});
  ASSERT_TRUE(scroller.tap());
  EXPECT_NEAR(distance(*scroller.tap(), {50, 200}), 0, 2);
  stroke({{150, 300}, {150, 306}, {150, 300}});
  EXPECT_FALSE(scroller.tap());
  stroke({{50, 300}});
  EXPECT_FALSE(scroller.tap());
}

TEST_F(ScrollerTest, CoastsAtALimitedSpeedAndReportsTapsInTheContent) {
  stroke({{150, 500}, {150, 300}});
  step(120);
  // 200 of dragging, then a coast that starts at 50 a step and keeps 0.9 of its speed: 50 / (1 -
  // 0.9) = 500, so 700 in all. A tap at the top edge of the view therefore lands at 700 in the
  // content.
  EXPECT_NEAR(scroller.offset(), -200 - 50 / (1 - 0.9), 3);
  stroke({{150, 100}});
  EXPECT_NEAR(scroller.tap().value().y, 700, 3);
}

TEST_F(ScrollerTest, StopsAtItsEnds) {
  for (int i = 0; i < 5; ++i) stroke({{150, 590}, {150, 110}});
  step(120);
  // Five strokes of 480 ask for 2400, but the end lies at 500 - 2000 = -1500. Content shorter than
  // the view goes back to 0.
  EXPECT_NEAR(scroller.offset(), -1500, 0.01);
  content = 300;
  step(120);
  EXPECT_NEAR(scroller.offset(), 0, 0.01);
}

TEST_F(Gesture, APopupKeepsWholeGesturesFromTheScreenBeneath) {
  MessagePopup popup{input};
  int seen_beneath = 0;
  each_step = [&] {
    // Looked at before and after the popup's step, so that screens stepped on either side of it
    // see no part of the gesture, not even the release that closes the popup.
    seen_beneath += input.touch().held || input.touch().released || input.tap();
    popup.step(gui);
    seen_beneath += input.touch().held || input.touch().released || input.tap();
  };
  popup.show({.title = "سکه کافی نیست"});
  stroke({gui.centre()});
  EXPECT_TRUE(popup.is_open());
  stroke({{20, 20}});
  EXPECT_FALSE(popup.is_open());
  EXPECT_EQ(seen_beneath, 0);
  stroke({{20, 20}});
  EXPECT_GT(seen_beneath, 0);
}

TEST(RoomTitle, NamesEveryRoomInPersianAndNeverByItsOwnName) {
  const std::string no_title = room_title(static_cast<Room>(room_names().size()));  // past the last room
  for (std::size_t room = 0; room < room_names().size(); ++room) {
    const std::string title = room_title(static_cast<Room>(room));
    EXPECT_NE(title, no_title) << room_names()[room];
    EXPECT_FALSE(std::ranges::any_of(title, [](unsigned char c) { return std::isalpha(c); })) << title;
  }
  EXPECT_EQ(room_title(Room::level12_room), "مرحله‌ی 12");
  EXPECT_EQ(room_title(Room::level3_room_h), "مرحله‌ی 3 هوانیروز");
}

TEST(Paragraph, BreaksAgainWhenItsWidthChanges) {
  const Fonts fonts;
  const Paragraph text{"برای ورود به این مرحله ستاره بیشتری لازم است"};
  EXPECT_EQ(text.height(fonts, 2000), font_sample_2);
  EXPECT_GT(text.height(fonts, 200), 3 * font_sample_2);
  // Back at the first width, the breaks made for 200 must not linger.
  EXPECT_EQ(text.height(fonts, 2000), font_sample_2);
}

TEST(LoadingSequence, OnlyAPressWhileTheLogoStaysShortensTheSplash) {
  // A press in frame 31 or 104 ends the splash 30 frames later, at 61 or 134. In frame 30 it comes
  // too early, and in frame 110 the usual end at 135 comes before 140.
  for (const auto& [press_frame, length] : {std::pair{30, 135}, {31, 61}, {104, 134}, {110, 135}}) {
    LoadingSequence sequence;
    while (sequence.phase() == LoadingSequence::Phase::splash) {
      sequence.step({.pressed = sequence.age() + 1 == press_frame});
    }
    EXPECT_EQ(sequence.age(), length) << "pressed in frame " << press_frame;
  }
}

TEST(LoadingSequence, HoldsBelowFullUntilTheTimeOutWhenLoadingHangs) {
  LoadingSequence sequence;
  while (sequence.age() < 1500) sequence.step({.loaded = 0.995});
  // Loading stuck at 0.995 shows as 0.99, and by frame 1530 the sequence has moved on without it.
  EXPECT_EQ(sequence.shown(), 0.99);
  while (sequence.age() < 1530) sequence.step({.loaded = 0.995});
  EXPECT_EQ(sequence.phase(), LoadingSequence::Phase::hand_over);
}

// The window covers a room whose pictures are still loading, but not while the loading screen's own picture
// hides it: from launch through the main menu's first 20 frames and the 8 to black. Then the menu's
// frames are its own, and a page that it still lacks would be covered.
TEST(LoadingScreen, ItsPictureHidesTheMainMenuUntilTheFadeBackFromBlack) {
  Driver driver({.offline = true});
  const World& world = driver.game().world;
  while (world.room() != Room::room4) {
    ASSERT_TRUE(loading_picture_covers_the_screen(world)) << "in " << world.room_name();
    driver.step();
    ASSERT_LT(driver.game().clock.frame(), 600);
  }
  int hidden_frames = 0;
  for (; loading_picture_covers_the_screen(world); driver.step()) ++hidden_frames;
  EXPECT_EQ(hidden_frames,
            20 + 8 + 1);  // the first of them drawn before the loading screen has stepped there
  // The object outlives its cover: the screen counts as uncovered from black on, and within 8 more
  // frames the object is gone.
  EXPECT_EQ(world.count(Kind::load_obj_splash), 1);
  driver.step(8);
  EXPECT_EQ(world.count(Kind::load_obj_splash), 0);
  EXPECT_FALSE(loading_picture_covers_the_screen(world));
}

}  // namespace
}  // namespace parvaz
