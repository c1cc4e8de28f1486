/*
 * Checks what lies between the game and its platform: window pixels turned into gui units, drawing
 * time turned into game steps, the device's addresses and lasting id, and dialogs that take the
 * input. The screen and pacer tests are plain sums. The device tests run on a SaveStore in a
 * temporary directory and open it anew to stand for a restart. The dialog tests pass one Input
 * through Dialogs step by step and check what is left of it for the game.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialog_view.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {
namespace {

TEST(Screen, AWideWindowShowsMoreAndANarrowOneIsLetterboxed) {
  const Screen wide(1200, 540);
  EXPECT_EQ(wide.gui_size(), (Vec2{2400, 1080}));
  EXPECT_EQ(wide.viewport(), (Rect{0, 0, 1200, 540}));

  // At 960 pixels for 1920 units, the 1080 units of height take 540 pixels. The other 180 are
  // split into 90 above and 90 below, so the viewport's last number is its lower edge, 90 + 540.
  const Screen narrow(960, 720);
  EXPECT_EQ(narrow.gui_size(), (Vec2{1920, 1080}));
  EXPECT_EQ(narrow.viewport(), (Rect{0, 90, 960, 630}));
  EXPECT_EQ(narrow.to_gui({960, 630}), (Vec2{1920, 1080}));
  EXPECT_EQ(narrow.to_pixels({0, 0}), (Vec2{0, 90}));
  EXPECT_GT(Screen(0, 0).pixels_per_unit(), 0);
}

TEST(FramePacer, GivesSixtyStepsASecondAtAnyRateAndForgivesAStall) {
  for (const int drawings_per_second : {7, 30, 60, 144}) {
    FramePacer pacer;
    int steps = 0;
    // At 7 drawings a second each call has to give 8 or 9 steps to reach 600 in ten seconds, so a
    // limit on catching up must stay above that.
    for (int i = 0; i < 10 * drawings_per_second; ++i) steps += pacer.steps_for(1.0 / drawings_per_second);
    EXPECT_NEAR(steps, 600, 1) << drawings_per_second;
    EXPECT_LE(pacer.steps_for(3600), 16);
  }
}

TEST(Device, OpensOnlyWebAddresses) {
  const TemporaryDirectory here;
  SaveStore saves(here.path(), "key");
  Device device(saves);
  for (const char* address : {"file:///etc/passwd", "--help", "https://", "http://a b", "javascript:1", ""}) {
    EXPECT_FALSE(device.open_address(address)) << address;
  }
  EXPECT_TRUE(device.open_address("https://example.org/?a=1&b=2"));
  EXPECT_EQ(device.opened_addresses().size(), 1U);
}

// The id names the player's account: it must not change when its file is damaged or cannot be written.
TEST(Device, KeepsItsIdThroughDamageAndSaysWhenItCannot) {
  const TemporaryDirectory here, elsewhere;
  // Each call has a store and a device of its own, so an id that comes back was read from the
  // folder. The news is taken after the id, because reading the id is what finds the damage.
  const auto id_in = [](const TemporaryDirectory& folder, SaveNews* news = nullptr) {
    SaveStore saves(folder.path(), "key");
    std::string id = Device(saves).id();
    if (news) *news = saves.take_news();
    return id;
  };
  const std::string id = id_in(here);
  EXPECT_EQ(id_in(here), id);
  EXPECT_NE(id_in(elsewhere), id);
  EXPECT_EQ(read_file(here.file("device_id"))->find(id), std::string::npos);

  // One changed character, in the file or in both of its versions.
  std::string sealed = *read_file(here.file("device_id"));
  sealed[sealed.size() / 2] ^= 1;
  replace_file(here.file("device_id"), sealed);
  SaveNews news;
  EXPECT_EQ(id_in(here, &news), id);
  EXPECT_EQ(news.restored, std::vector<std::string>{"device_id"});
  // The second reading has no news because the first one mended the damaged copy.
  EXPECT_EQ(id_in(here, &news), id);
  EXPECT_TRUE(news.empty());
  for (const char* file : {"device_id", "device_id.last"}) replace_file(here.file(file), sealed);
  EXPECT_NE(id_in(here, &news), id);
  EXPECT_EQ(news.lost, std::vector<std::string>{"device_id"});

  // The bare id of an older version of the game is taken over and sealed.
  replace_file(here.file("device_id"), "older-id_1\n");
  EXPECT_EQ(id_in(here), "older-id_1");
  EXPECT_EQ(id_in(here), "older-id_1");

  // A store that cannot write keeps the id in memory, and says so.
  const TemporaryDirectory unwritable;
  SaveStore failing(unwritable.path(), "key");
  failing.inject_fault([](WriteStep) { return true; });
  const std::string kept = Device(failing).id();
  EXPECT_EQ(Device(failing).id(), kept);
  EXPECT_FALSE(failing.flush());
  EXPECT_TRUE(failing.take_news().cannot_write);
}

class DialogsTest : public testing::Test {
 protected:
  // The game beneath must see nothing in any of these steps.
  void step() {
    input.begin_frame();
    dialogs.update(input);
    EXPECT_FALSE(input.touch().held || input.touch().released || input.tap() || input.pressed(Key::back));
  }

  void click(const Rect& button) {
    input.touch_down(0, button.centre());
    input.touch_up(0, button.centre());
    // One step for the press and one for the release, since Input never shows both in the same
    // step.
    step();
    step();
  }

  void ask() {
    dialogs.ask_text({"code?", "yes", "no"},
                     [this](auto text) { answers += text.value_or("cancelled") + ';'; });
    step();
  }

  Input input;
  // The screen stands before the dialogs and the layout, which are built from it in the order of
  // declaration.
  Screen screen;
  Dialogs dialogs{screen};
  const DialogLayout layout{screen.gui_size(), true};
  std::string answers;
};

TEST_F(DialogsTest, TextIsAcceptedByButtonOrEnterAndTheFieldBeneathGetsItsTextBack) {
  // A dialog types into the same text of Input as the field beneath, so it has to put this text
  // back when it closes, whether it was accepted or cancelled.
  input.set_typed_text("beneath");
  ask();
  input.type("one");
  click(layout.ok);
  ask();
  input.type("two");
  input.key_down(Key::enter);
  step();
  ask();
  input.type("three");
  click(*layout.cancel);

  EXPECT_EQ(answers, "one;two;cancelled;");
  EXPECT_EQ(input.typed_text(), "beneath");
  EXPECT_FALSE(input.keyboard());
}

TEST_F(DialogsTest, MessagesShowInTurnAndOneKeyStrokeClosesOne) {
  dialogs.show_message("first", [this] { answers += "closed"; });
  dialogs.show_message("second");
  step();
  // The key goes down once and is not lifted, so the second message stays open only if a held key
  // closes nothing.
  input.key_down(Key::back);
  step();
  step();
  EXPECT_EQ(answers, "closed");
  EXPECT_EQ(dialogs.shown_text(), "second");
}

}  // namespace
}  // namespace parvaz
