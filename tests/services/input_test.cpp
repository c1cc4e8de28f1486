/*
 * Feeds raw touches, keys and typed text into an Input and checks what the game reads in each
 * step. Touch and key events wait for begin_frame, which turns them into the state of one step, so
 * a test gives its events first, then calls begin_frame, then reads. A virtual touch differs in
 * that it shows at once, without a new step.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include "engine/input/modal_input.hpp"

namespace parvaz {
namespace {

class InputTest : public testing::Test {
 protected:
  void click(Vec2 at) {
    input.touch_down(0, at);
    input.touch_up(0, at);
  }

  // One letter a step for what a touch does: Pressed, Held, Released or nothing.
  std::string watch(int id, int steps) {
    std::string seen;
    while (steps-- > 0) {
      input.begin_frame();
      const Touch& touch = input.touch(id);
      seen += touch.pressed ? 'P' : touch.held ? 'H' : touch.released ? 'R' : '-';
    }
    return seen;
  }

  Input input;
};

TEST_F(InputTest, QuickClicksAndKeyStrokesAreSpreadOverStepsAndNoneIsLost) {
  click({10, 10});
  input.touch_move(0, {500, 500});
  click({20, 20});
  // Both clicks came before the first step, yet each gets one step for its press and one for its
  // release. The move between them, with no finger down, changes neither.
  EXPECT_EQ(watch(0, 2), "PR");
  EXPECT_EQ(input.tap(), (Vec2{10, 10}));
  EXPECT_EQ(watch(0, 3), "PR-");

  input.key_down(Key::space);
  input.key_down(Key::space);  // the keyboard's repeat
  input.key_up(Key::space);
  input.begin_frame();
  EXPECT_TRUE(input.pressed(Key::space) && input.held(Key::space));
  input.begin_frame();
  EXPECT_TRUE(input.released(Key::space) && !input.pressed(Key::space) && !input.held(Key::space));
}

TEST_F(InputTest, ADragAddsUpToItsWholeWayAndIsNoTapEvenBackAtItsStart) {
  input.touch_down(0, {100, 100});
  input.begin_frame();
  double travelled = 0;
  int beginnings = 0;
  for (int y = 110; y <= 200; y += 10) {
    input.touch_move(0, {100, static_cast<double>(y)});
    input.begin_frame();
    // A step without a drag counts as zero, so the ten moves of 10 add up to 100 only if the step
    // that begins the drag also hands over any way made before it.
    travelled += input.drag().value_or(Drag{}).movement.y;
    beginnings += input.drag().value_or(Drag{}).began;
  }
  EXPECT_EQ(travelled, 100);
  EXPECT_EQ(beginnings, 1);

  input.touch_up(0, {100, 100});
  input.begin_frame();
  EXPECT_TRUE(input.drag()->ended);
  EXPECT_FALSE(input.tap());
}

TEST_F(InputTest, APinchScalesAboutItsCentreAndEndsInNoTap) {
  input.touch_down(0, {100, 100});
  input.touch_down(1, {200, 100});
  input.begin_frame();
  EXPECT_EQ(input.pinch()->scale, 1);
  input.touch_move(1, {300, 100});
  input.begin_frame();
  // The fingers go from 100 to 200 apart, which doubles the scale, and their centre goes from x
  // 150 to 200.
  EXPECT_EQ(input.pinch()->scale, 2);
  EXPECT_EQ(input.pinch()->movement, (Vec2{50, 0}));

  input.touch_up(0, {100, 100});
  input.begin_frame();
  EXPECT_FALSE(input.pinch() || input.tap());
}

TEST_F(InputTest, AVirtualTouchLeavesTheMouseAloneAndLiftsWhenItIsNotRenewed) {
  input.touch_down(0, {5, 5});
  input.begin_frame();
  input.set_virtual_touch(0, true, {700, 800});
  EXPECT_TRUE(input.touch(real_touch_count).pressed);
  EXPECT_EQ(input.touch().position, (Vec2{5, 5}));
  EXPECT_EQ(watch(real_touch_count, 3), "HR-");
  EXPECT_TRUE(input.touch().held);
}

TEST_F(InputTest, ATakenGestureStaysHiddenUntilTheNextOne) {
  input.touch_down(0, {5, 5});
  input.begin_frame();
  input.take_all();
  EXPECT_EQ(watch(0, 1), "-");
  input.touch_up(0, {5, 5});
  EXPECT_EQ(watch(0, 1), "-");
  EXPECT_FALSE(input.tap());
  click({5, 5});
  EXPECT_EQ(watch(0, 2), "PR");
}

TEST_F(InputTest, OnlyTheModalInFrontSeesInputAndItsLastPressDoesNotFallThrough) {
  std::optional<ModalInput> dialog(std::in_place, input, ModalInput::Level::topmost);
  std::optional<ModalInput> popup(std::in_place, input);
  const auto sees_press = [&](const ModalInput& modal) {
    // The modal sees input only while its reading is held, so the touch is asked for before the
    // reading goes out of scope.
    const auto reading = modal.read();
    return input.touch().pressed;
  };
  click({5, 5});
  EXPECT_EQ(watch(0, 1), "-");
  EXPECT_TRUE(sees_press(*dialog));
  EXPECT_FALSE(sees_press(*popup));
  dialog.reset();
  EXPECT_FALSE(sees_press(*popup));

  click({5, 5});
  // The first of these steps carries the release of the earlier click and the second the press of
  // the new one, so the popup sees a press only after both.
  EXPECT_EQ(watch(0, 2), "--");
  EXPECT_TRUE(sees_press(*popup));
  popup.reset();
  EXPECT_EQ(watch(0, 1), "-");
  EXPECT_FALSE(input.tap());
}

TEST_F(InputTest, TypingCollectsOnlyUnderTheKeyboardAndBackspaceErasesWholeLetters) {
  input.type("wasd");
  input.begin_frame();
  input.show_keyboard();
  input.type("aبپ");
  input.key_down(Key::backspace);
  input.key_down(Key::enter);
  input.begin_frame();
  // The letters typed before the keyboard was shown are dropped, and backspace takes away the last
  // letter with both of its UTF-8 bytes.
  EXPECT_EQ(input.typed_text(), "aب\n");
}

TEST(Key, NamesLeadBackToTheirKeys) {
  for (const Key key : {Key::a, Key::z, Key::digit1, Key::digit0, Key::back, Key::up, Key::right_alt}) {
    EXPECT_EQ(key_named(key_name(key)), key);
  }
  EXPECT_EQ(key_named("escape"), Key::back);
  EXPECT_FALSE(key_named("ab") || key_named(""));
}

}  // namespace
}  // namespace parvaz
