/*
 * Drives the jet hangar by taps and drags, and checks browsing, buying, selecting, upgrading,
 * popups and the pilot's voice lines. Gestures are aimed with HangarLayout, and the results are
 * read from the controller, the jet picture, Fleet and Wallet. Browsing changes just the jet on
 * show; the action button is what buys or selects it. Two tests at the top check the geometry
 * alone, at several screen widths.
 */
#include "hangar/catalog/hangar_screen.hpp"

#include "core/wallet.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/frame_renderer.hpp"
#include "hangar/catalog/hangar_looks.hpp"
#include "hangar/catalog/weapon_row.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class Hangar : public GameTest {
 protected:
  Hangar() { driver.open(Room::buy_jet_room); }

  // Looked up anew at each call, because opening the room again may replace the controller. The
  // pointer is not checked, so the hangar room must be open.
  const HangarScreen& screen() { return *world.first<HangarScreen>(Kind::obj_hangar_controller); }
  const JetDisplay& picture() { return *world.first<JetDisplay>(Kind::obj_jet_display); }
  const MessagePopup& popup() { return screen().message_popup(); }
  // Rows move with the list, so a row has to be asked for again after each scroll; one kept from
  // before would aim at the old place.
  WeaponRowLayout row(WeaponKey key) { return layout.row(key, screen().list_offset()); }

  void tap(const Rect& box) { driver.tap(box.centre()); }
  // The finger rests before it is lifted, so nothing is flung.
  void drag(Vec2 from, Vec2 by) {
    game.input.touch_down(0, from);
    step();
    game.input.touch_move(0, from + by);
    step(2);
    game.input.touch_up(0, from + by);
    step(60);
  }

  const HangarLayout layout{game.screen.gui_size()};
  const JetConfig& starter = jet_get_catalog()[0];
  const JetConfig& f5 = jet_get_catalog()[1];
  // This and coins refer to the game the fixture started with. After driver.restart() the state
  // must be read through driver.game().
  Fleet& fleet = game.state<Fleet>();
  int& coins = game.state<Wallet>().coin1;
};

TEST(HangarLayout, NothingCoversAControlAtAnyWidth) {
  for (const double width : {1920, 2400, 3840}) {
    const HangarLayout at{{width, 1080}};
    const Rect boxes[]{at.back_button, at.balance,     at.name_plate,    at.specs_button, at.pilot_button,
                       at.left_arrow,  at.right_arrow, at.action_button, at.pilot_panel,  at.ratings,
                       at.stocks,      at.strip,       at.weapon_panel};
    for (const Rect& a : boxes) {
      // Comparing addresses skips a box against itself, and the pointer differences print the
      // indexes of the two boxes that clash.
      for (const Rect& b : boxes) EXPECT_TRUE(&a == &b || !a.overlaps(b)) << &a - boxes << " " << &b - boxes;
    }
  }
}

TEST_F(Hangar, EveryWeaponNameKeepsClearOfItsLevelCaption) {
  for (const double width : {1920, 2400}) {
    const WeaponRowLayout row = HangarLayout{{width, 1080}}.row(WeaponKey::hdaet);
    const Rect caption = weapon_level_caption_box(game.fonts, row);
    for (const WeaponMeta& weapon : weapon_meta_table()) {
      const Label name{weapon.label_fa};
      const Vec2 size = ui_text_size(game.fonts, name, fitted_name_style(game.fonts, row));
      // The widest allowed name still leaves 16 units before the level caption.
      EXPECT_LE(row.name.left + size.x + 16, caption.left) << weapon.label_fa << " at " << width;
      EXPECT_LE(size.y, row.name.height()) << weapon.label_fa;
    }
    // The level count, shrunk to its width, stands apart from the bar and the info button.
    const double count_left = row.count.x - WeaponRowLayout::count_width / 2;
    EXPECT_GE(count_left - row.bar.right, 8);
    EXPECT_GE(row.info.x - WeaponRowLayout::info_radius - (count_left + WeaponRowLayout::count_width), 8);
  }
}

TEST_F(Hangar, OpensOnTheSelectedJetWithItsStartLevels) {
  EXPECT_EQ(fleet[f5].levels[WeaponKey::flare], f5.weapons[WeaponKey::flare].start_level);
  // A stored id of -1 names no jet, and the hangar then opens on jet 0.
  for (const auto& [air_select, shown] : {std::pair{9, 9}, {-1, 0}}) {
    fleet.air_select = air_select;
    driver.open(Room::buy_jet_room);
    EXPECT_EQ(screen().browsed_jet().id, shown);
  }
}

TEST_F(Hangar, TheArrowsWrapAndBringTheStripAlong) {
  tap(layout.left_arrow);
  step(90);
  EXPECT_EQ(screen().browsed_jet().id, 13);
  // The strip has scrolled to its far end for the last of 14 jets: 1148 - 3136 - 20 = -2008. The
  // 90 frames before this let the scroll settle.
  EXPECT_NEAR(screen().strip_offset(), 1148 - 14 * 224 - 20, 0.01);
  EXPECT_EQ(world.count(Kind::obj_jet_display), 1);
  EXPECT_EQ(picture().sprite, "f35_m"_sprite);
  EXPECT_TRUE(picture().is_locked_display);

  tap(layout.right_arrow);
  EXPECT_EQ(screen().browsed_jet().id, 0);
  EXPECT_FALSE(picture().is_locked_display);
}

TEST_F(Hangar, BrowsingDoesNotPileUpPreviewsInMemory) {
  if (!driver.draw()) GTEST_SKIP() << "this machine cannot draw";
  // Returns the page count after browsing that many jets, drawing after each step because a
  // preview is needed in memory when it is drawn.
  const auto pages_after_browsing = [&](int jets) {
    for (int jet = 0; jet < jets; ++jet) {
      tap(layout.right_arrow);
      driver.draw();
    }
    return driver.draw()->renderer.statistics().pages_in_memory;
  };
  // One page may be fetched ahead meanwhile: the pilot's.
  const int at_first = pages_after_browsing(1);
  EXPECT_LE(pages_after_browsing(6), at_first + 1);
}

TEST_F(Hangar, TheStripBrowsesOnATapAndOnlyScrollsOnADrag) {
  // A movement of 12 units is a scroll, while one of 11 still counts as a tap on the card.
  drag(layout.card(3).centre(), {-12, 0});
  EXPECT_EQ(screen().browsed_jet().id, 0);
  drag(layout.card(3).centre(), {-11, 0});
  EXPECT_EQ(screen().browsed_jet().id, 3);
  EXPECT_EQ(played("scroll_sfx"_sound), 2);

  drag(layout.card(4).centre(), {-800, 0});
  // The strip has just moved, so the card's place needs the present offset.
  const Rect card = layout.card(6, screen().strip_offset());
  // Seven units past the card's right edge is in the gap, yet it still picks card 6.
  driver.tap({card.right + 7, card.centre().y});
  EXPECT_EQ(screen().browsed_jet().id, 6);
}

TEST_F(Hangar, AJetIsRefusedOneCoinShortAndBoughtAtItsPrice) {
  tap(layout.card(f5.id));
  coins = f5.price - 1;
  tap(layout.action_button);
  EXPECT_EQ(popup().message().title.logical(), "سکه کافی نیست");
  EXPECT_FALSE(fleet.jet_is_owned(f5));
  // The hangar refuses with its own popup, so the general coin notice must not appear as well.
  EXPECT_FALSE(world.exists(Kind::masage_coin));

  // A press on the popup leaves it open; one on the button beside it only closes it.
  coins = f5.price;
  // The centre of the whole screen, which lies on the popup.
  tap(layout.gui);
  EXPECT_TRUE(popup().is_open());
  // This point is on the action button and the coins now suffice, so a press that went through the
  // popup would buy the jet.
  driver.tap({layout.action_button.left + 20, layout.action_button.centre().y});
  EXPECT_FALSE(popup().is_open());
  EXPECT_EQ(coins, f5.price);

  tap(layout.action_button);
  EXPECT_EQ(coins, 0);
  EXPECT_EQ(fleet.air_select, f5.id);
  EXPECT_EQ(screen().browsed_jet().id, f5.id);
  EXPECT_FALSE(picture().is_locked_display);
}

TEST_F(Hangar, SelectingAnOwnedJetIsFreeAndSaved) {
  fleet[f5].owned = true;
  coins = 50000;
  tap(layout.card(f5.id));
  // Tapping a card browses to it and leaves the selection alone until the action button is
  // pressed.
  EXPECT_EQ(fleet.air_select, starter.id);
  tap(layout.action_button);
  EXPECT_EQ(coins, 50000);
  driver.restart();
  EXPECT_EQ(driver.game().state<Fleet>().air_select, f5.id);
}

TEST_F(Hangar, ARowSellsOneLevelATapUpToTheMaximum) {
  const int& level = fleet[starter].levels[WeaponKey::fire];
  coins = 100000;
  drag(layout.weapon_list.centre(), {0, -3000});
  // The drag asks for far more than the list has, so it stops at the end: 860 - 1924 - 20 = -1084.
  EXPECT_NEAR(screen().list_offset(), 860 - 13 * 148 - 20, 0.01);

  // Same limit as on the strip: 12 units scroll and buy nothing, 11 press the button.
  drag(row(WeaponKey::fire).button.centre(), {0, -12});
  EXPECT_EQ(level, 0);
  drag(row(WeaponKey::fire).button.centre(), {0, -11});
  EXPECT_EQ(level, 1);
  tap(row(WeaponKey::fire).button);
  EXPECT_EQ(level, 1);
  // The level was charged once, at 2160; the tap at the maximum took nothing and made no sound.
  EXPECT_EQ(coins, 100000 - 2160);
  EXPECT_EQ(played("buy_sound2_sp"_sound), 1);

  tap(layout.right_arrow);
  step(90);
  EXPECT_NEAR(screen().list_offset(), 0, 0.01);
}

TEST_F(Hangar, ALockedRowIsSilentButStillDescribesItsWeapon) {
  // With no coins, a locked button that tried to sell would show the refusal popup, so a closed
  // popup proves it did nothing.
  coins = 0;
  tap(layout.right_arrow);
  const WeaponRowLayout radar = row(WeaponKey::radar);
  tap(radar.button);
  driver.tap({radar.info.x, radar.plate.bottom + 6});
  EXPECT_FALSE(popup().is_open());

  // The info button answers 25 units below its centre, and works though the jet is not owned.
  driver.tap(radar.info + Vec2{0, 25});
  ASSERT_TRUE(popup().is_open());
  EXPECT_EQ(popup().message().text.logical(), weapon_meta_table()[WeaponKey::radar].desc_fa);
}

TEST_F(Hangar, BackClosesAPopupBeforeItLeaves) {
  tap(layout.specs_button);
  EXPECT_EQ(popup().message().title.logical(), "F-7M");
  tap(layout.back_button);
  EXPECT_EQ(world.room(), Room::buy_jet_room);
  tap(layout.back_button);
  EXPECT_EQ(world.room(), Room::room4);
}

TEST_F(Hangar, ThePilotPresentsEveryJetUntilAnotherIsBrowsed) {
  // The room opens on the starter and the right arrow moves one jet on, so this relies on the
  // arrows following the catalog's order.
  for (const JetConfig& jet : jet_get_catalog()) {
    const std::string name = "snd_desc_" + std::string{jet.stat_suffix};
    tap(layout.pilot_button);
    EXPECT_TRUE(game.audio.is_playing(SoundName{name})) << name;
    tap(layout.right_arrow);
    EXPECT_FALSE(game.audio.is_playing(SoundName{name}) || screen().pilot_shown()) << name;
  }
}

TEST_F(Hangar, ThePilotLeavesWhenTappedOrAFrameAfterHisLine) {
  const SoundName line = jet_voice_line(starter);
  tap(layout.pilot_button);
  tap(layout.pilot_button);
  // The second press comes while he is speaking and must not start the line again.
  EXPECT_EQ(played(line), 1);
  tap(layout.pilot_panel);
  EXPECT_FALSE(game.audio.is_playing(line) || screen().pilot_shown());

  // Under a popup he waits, even when the line is over.
  tap(layout.pilot_button);
  tap(layout.specs_button);
  // Waits up to 1200 frames for the line to end; the ten frames after it show that the popup is
  // what keeps him.
  ASSERT_TRUE(driver.step_until([&] { return !game.audio.is_playing(line); }, 1200));
  step(10);
  // Closes the popup. He is still there in that frame and goes in the next.
  driver.tap({5, 500});
  EXPECT_TRUE(screen().pilot_shown());
  step();
  EXPECT_FALSE(screen().pilot_shown());
}

}  // namespace
}  // namespace parvaz
