/*
 * Tests the older settings panel and the paid change of name that it leads to. The panel tests
 * move a knob or tap a switch at places taken from the layout, then compare the settings in memory
 * with the stored file. The rename tests open the same panel on a phone with a server, since coins
 * may go only after the server's answer. A tap needs some frames to act, and taps too close
 * together count as one, so the helpers step between them.
 */
#include "menus/settings/older_settings.hpp"
#include "core/menu_state.hpp"
#include "core/profile.hpp"
#include "core/settings.hpp"
#include "core/wallet.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/storage/save_store.hpp"
#include "online/coin_ledger.hpp"
#include "tests/menus/menu_test.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

constexpr std::string_view settings_file = "457_F4.dat";
// Knob places are in the view's units. A knob 125 units right of this origin means a volume of
// 0.5, so the full travel is 250 units.
constexpr double travel_origin = OlderSettingsLayout::centre_x + OlderSettingsLayout::knob_origin_offset;
// The switches set the knob from here: at the bar itself for silence, at bar + 248 for full
// volume.
constexpr double bar = OlderSettingsLayout::centre_x + OlderSettingsLayout::bar_offset;

// A free function that takes the driver, so that the local game and the online phone can share it.
void open_panel(Driver& driver) {
  driver.open(Room::room4);
  driver.step(60);
  driver.game().world.spawn(Kind::stting_panel);
  driver.step(3);
}

class OlderSettingsTest : public MenuTest {
 protected:
  OlderSettingsTest() { open_panel(driver); }

  OlderSettingsLayout layout() const { return OlderSettingsLayout{game.screen.gui_size()}; }
  // Worked out from the setting on each call, since the knob moves with the volume and an earlier
  // place would miss it.
  Vec2 sound_knob() const {
    return {layout().view_x_to_gui(settings.sound_vulom_x),
            layout().at({0, OlderSettingsLayout::sound_row_y}).y};
  }
  // Drags the sound knob to a place in the view's units, and holds it there for a while.
  void drag_sound_knob(double to_x) {
    const Vec2 from = sound_knob();
    game.input.touch_down(0, from);
    // The press gets a frame of its own, so the knob sees it begin on itself before the finger
    // moves away.
    step();
    game.input.touch_move(0, {layout().view_x_to_gui(to_x), from.y});
    step(30);
    game.input.touch_up(0, {layout().view_x_to_gui(to_x), from.y});
    step();
  }
  void tap_at(Vec2 offset) {
    driver.tap(layout().at(offset));
    // Six frames are enough for the next tap to count as a new one; the switch test relies on that
    // when it taps the same switch twice.
    step(6);
  }
  // Call it only once the panel has written its file, since the result of the read is used
  // unchecked.
  SaveRecord stored() { return *game.saves.read(settings_file); }

  Settings& settings = game.state<Settings>();
};

TEST_F(OlderSettingsTest, TheKnobSetsTheVolumeByItsPlaceAndTheFileOnlyWhenItMoves) {
  EXPECT_TRUE(game.state<MenuState>().stting_open);
  drag_sound_knob(travel_origin + 125);
  EXPECT_DOUBLE_EQ(settings.sound_vulom, 0.5);
  EXPECT_DOUBLE_EQ(stored().number("sound_v"), 0.5);
  EXPECT_DOUBLE_EQ(stored().number("sound_v_x"), travel_origin + 125);
  // The music was not touched, yet its volume is in the file too: a save writes it along with the
  // sound.
  EXPECT_DOUBLE_EQ(stored().number("music_v"), 1);

  // Held still on the knob, it writes nothing more.
  game.saves.remove(settings_file);
  const Vec2 held = sound_knob();
  game.input.touch_down(0, held);
  step(20);
  game.input.touch_up(0, held);
  step();
  EXPECT_FALSE(game.saves.exists(settings_file));

  // The ends of the travel are never reached by a drag.
  drag_sound_knob(travel_origin + 250);
  EXPECT_DOUBLE_EQ(settings.sound_vulom, 0.5);
}

TEST_F(OlderSettingsTest, TheSwitchesGiveAllOrNothingAndActOnceForCloseTaps) {
  const Vec2 sound_switch{-236, OlderSettingsLayout::sound_row_y};
  // A low volume of 0.1 goes up to full and a higher one of 0.6 goes down to nothing, and the knob
  // has to jump along with it.
  for (const auto& [volume, after, knob] : {std::tuple{0.1, 1.0, bar + 248}, {0.6, 0.0, bar}}) {
    settings.sound_vulom = volume;
    tap_at(sound_switch);
    EXPECT_DOUBLE_EQ(settings.sound_vulom, after) << volume;
    EXPECT_DOUBLE_EQ(settings.sound_vulom_x, knob) << volume;
  }

  const bool zoom = settings.zoom_on_off;
  // Two taps one frame apart must flip the zoom once. If both acted, it would be back at its first
  // value and the check would fail.
  driver.tap(layout().at({-236, 104}));
  step(1);
  driver.tap(layout().at({-236, 104}));
  step(8);
  EXPECT_EQ(settings.zoom_on_off, !zoom);
  EXPECT_EQ(stored().flag("zoom"), !zoom);
}

TEST_F(OlderSettingsTest, TheCloseButtonTakesThePanelAway) {
  // The button's centre lies 34 units in from the right and top edges, as offsets run from the
  // middle of the panel with y growing downwards.
  tap_at({OlderSettingsLayout::panel_size.x / 2 - 34, -OlderSettingsLayout::panel_size.y / 2 + 34});
  EXPECT_FALSE(game.state<MenuState>().stting_open);
  for (const Kind part : {Kind::stting_panel, Kind::sound_center1, Kind::exit_obj, Kind::bout_go_rename_}) {
    EXPECT_FALSE(world.exists(part));
  }
}

TEST_F(OlderSettingsTest, TooFewCoinsForTheRenameShowOneNotice) {
  game.state<Wallet>().coin1 = 499;
  for (int tap = 0; tap < 3; ++tap) tap_at({150, 126});
  EXPECT_EQ(world.count(Kind::masage_coin), 1);
  EXPECT_EQ(world.room(), Room::room4);
  EXPECT_EQ(game.state<Wallet>().coin1, 499);
}

class OlderRenameTest : public OnlineTest {
 protected:
  OlderRenameTest() {
    phone.settle();
    open_panel(phone);
    phone.tap(OlderSettingsLayout{phone.game().screen.gui_size()}.at({150, 126}));
    phone.step(8);
    // Taken once the name entry is open, so the tests measure what happens to the coins from there
    // on.
    coins_at_entry = phone.state<Wallet>().coin1;
    coin2_at_entry = phone.state<Wallet>().coin2;
  }

  int coins_at_entry = 0;
  int coin2_at_entry = 0;

  void answer(std::string_view typed) {
    phone.game().input.set_typed_text(typed);
    phone.step(2);
  }
};

// The name entry takes the coins only for a name that the server has taken.
TEST_F(OlderRenameTest, OnlyAConfirmedNameIsPaidFor) {
  ASSERT_EQ(phone.game().world.room(), Room::room_rej_keybord);
  EXPECT_TRUE(phone.game().dialogs.is_open());
  EXPECT_GE(coins_at_entry, older_rename_price);
  EXPECT_EQ(phone.state<Profile>().profile_name2, "ffffffff");

  answer("Kestrel\n");
  // Lets the server's answer arrive. The price must then be gone from coin1, from coin2 and from
  // the stored copy of coin2, with a ledger event that gives the reason.
  phone.settle();
  EXPECT_EQ(phone.state<Profile>().profile_name, "Kestrel");
  EXPECT_EQ(phone.state<Wallet>().coin1, coins_at_entry - older_rename_price);
  EXPECT_EQ(phone.state<Wallet>().coin2, coin2_at_entry - older_rename_price);
  EXPECT_EQ(phone.game().saves.read("457_qsu30.dat")->whole("Damage_su_25"),
            coin2_at_entry - older_rename_price);
  EXPECT_EQ(phone.state<CoinLedger>().coin_event_queue.back().reason, "rename_older");
  phone.step(100);
  EXPECT_EQ(phone.game().world.room(), Room::room4);
}

TEST_F(OlderRenameTest, ARefusedOrCancelledNameCostsNothing) {
  // The request gets no answer at all. After sixteen seconds' worth of frames the refusal must be
  // on screen with both balances as they were, and going back must not charge either.
  meddle("rename", {.answer_delay = RequestFate::never});
  answer("Kestrel\n");
  phone.step(16 * frames_per_second);
  EXPECT_EQ(phone.state<Wallet>().coin1, coins_at_entry);
  EXPECT_EQ(phone.state<Wallet>().coin2, coin2_at_entry);
  EXPECT_TRUE(phone.game().world.exists(Kind::online_rej1));

  phone.press(Key::back);
  phone.step(2);
  EXPECT_EQ(phone.game().world.room(), Room::room4);
  EXPECT_EQ(phone.state<Wallet>().coin1, coins_at_entry);
}

}  // namespace
}  // namespace parvaz
