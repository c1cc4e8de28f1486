/*
 * Covers the hub where a player picks a mode: the locks on its cards, the older hub buttons, and
 * the way popups, the loading overlay and the guide take taps from what lies below. The lock rules
 * are tested on plain data, without a game. The other tests enter the hub with a given number of
 * stars, tap a card or a button, and check whether the room changes or stays. The last two follow
 * the air force button to its shelf of levels.
 */
#include "menus/modes/mode_select.hpp"

#include <algorithm>

#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/menu_state.hpp"
#include "core/single_value.hpp"
#include "core/ui/back_button.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "tests/menus/menu_test.hpp"

namespace parvaz {
namespace {

TEST(ModeCardsTest, EachLockSaysJustWhatIsMissing) {
  struct Case {
    PlayerStanding player;
    std::array<long, mode_card_count> lines;  // of each card's reason; 0 for an open card
  };
  // The values sit on both sides of the limits: 19 and 20 stars for the third card, 371 and 372
  // stars and a score of 1199 and 1200 for the first, 1399 and 1400 for the fourth. The last card
  // keeps its one line even at 693 stars and a score of 9000.
  const Case cases[]{{{19, 0}, {5, 0, 1, 2, 1}},     {{20, 1399}, {3, 0, 0, 2, 1}},
                     {{371, 1400}, {3, 0, 0, 0, 1}}, {{372, 1199}, {2, 0, 0, 2, 1}},
                     {{372, 1200}, {0, 0, 0, 2, 1}}, {{693, 9000}, {0, 0, 0, 0, 1}}};
  for (const Case& test : cases) {
    std::array<long, mode_card_count> lines{};
    std::ranges::transform(mode_cards(test.player), lines.begin(), [](const ModeCard& card) {
      // '#' breaks a line, so a reason without one counts as 1, which leaves 0 free to mean an
      // open card.
      return card.locked() ? 1 + std::ranges::count(card.lock_reason.logical(), '#') : 0;
    });
    EXPECT_EQ(lines, test.lines) << test.player.stars << " stars, score " << test.player.best_score;
  }
  // With 693 stars the figure stops at the card's own total of 687.
  EXPECT_EQ(mode_cards({.stars = 693})[1].statistics[0].value.logical(), "687 / 687");
}

class ModeSelectTest : public MenuTest {
 protected:
  ModeSelectTest() { enter(); }

  void enter(int stars = 0) {
    // Written before the room opens, because the hub goes by the stars it counted on entry and not
    // by a later change.
    game.state<Progress>().sub_score = stars;
    driver.open(Room::room_network);
    step(2);
  }
  const ModeSelect& screen() const { return *world.first<ModeSelect>(Kind::obj_mode_select_controller); }
  void tap(ModeCardId card) { driver.tap(mode_card_box(card, game.screen.gui_size()).centre()); }
  // And waits for it to act.
  void tap(HubDoor door) {
    driver.tap(hub_button_box(door, game.screen.gui_size()).centre());
    step(2);
  }
};

TEST_F(ModeSelectTest, AnOpenCardLoadsForFortyFramesWhileNothingElseTakesATap) {
  tap(ModeCardId::campaign);
  tap(HubDoor::air_force);
  // This card is locked, so it would show its popup if the tap got through the overlay.
  tap(ModeCardId::special);
  // The frames that the three taps step count towards the forty, so 32 more still stay in the room
  // and the 33rd leaves it.
  step(32);
  EXPECT_TRUE(stayed_in(Room::room_network));
  EXPECT_FALSE(screen().lock_notice().is_open());
  step();
  EXPECT_TRUE(led_to(Room::chapter_choose_room));
}

TEST_F(ModeSelectTest, ThePressThatClosesALockPopupDoesNothingElse) {
  tap(ModeCardId::special);
  EXPECT_EQ(screen().lock_notice().message().title.logical(), "عملیات‌های ویژه");
  // The campaign card is open and would start loading, so the finger landing on it proves that the
  // popup swallowed the press. Below, a hub button and the back key are swallowed the same way.
  tap(ModeCardId::campaign);
  EXPECT_FALSE(screen().lock_notice().is_open());
  EXPECT_FALSE(screen().loading());

  tap(ModeCardId::duel);
  tap(HubDoor::air_force);
  tap(ModeCardId::duel);
  driver.press(Key::back);
  EXPECT_TRUE(stayed_in(Room::room_network));
  EXPECT_FALSE(screen().lock_notice().is_open());
}

TEST_F(ModeSelectTest, BackWorksThroughThePopupAndTheOverlayAndItsFingerOpensNothing) {
  // The duel card is locked and brings the popup; the campaign card is open and brings the
  // overlay.
  for (const ModeCardId card : {ModeCardId::duel, ModeCardId::campaign}) {
    enter();
    tap(card);
    driver.tap(back_button_box.centre());  // the avatar is there in the main menu
    // Longer than the forty frames of loading, so a load that was not cancelled would show by now.
    step(45);
    EXPECT_EQ(world.room(), Room::room4);
  }
}

TEST_F(ModeSelectTest, HubButtonsOpenAtTheStarsCountedOnEntering) {
  struct Case {
    HubDoor door;
    int stars;
    Room room;
  };
  game.device.set_online(true);
  for (const Case& test :
       {Case{HubDoor::campaign, 0, Room::room_chapter_1_levels},
        Case{HubDoor::endless, 0, Room::room_network1}, Case{HubDoor::air_force, 0, Room::map_room_hava},
        Case{HubDoor::online, 0, Room::room_network_online1},
        Case{HubDoor::operations, 240, Room::room_missile},
        Case{HubDoor::convoy, 460, Room::background_loding_grap},
        Case{HubDoor::board, 0, Room::older_board_room}}) {
    if (test.stars > 0) {
      // Enters one star short, then raises the live count to the full price, such as 239 and then
      // 240. The button must stay shut and silent until the hub is entered again.
      enter(test.stars - 1);
      const int clicks_before = clicks();
      game.state<Progress>().sub_score = test.stars;
      tap(test.door);
      EXPECT_TRUE(stayed_in(Room::room_network));
      EXPECT_EQ(clicks(), clicks_before);
    }
    enter(test.stars);
    tap(test.door);
    EXPECT_TRUE(led_to(test.room)) << static_cast<int>(test.door);
  }
}

TEST_F(ModeSelectTest, TapsMeantForTheGuideOpenNothingEvenIfTheyDismissIt) {
  game.device.set_online(true);
  Instance& guide = add_guide();
  tap(ModeCardId::campaign);
  tap(HubDoor::online);
  tap_on(Kind::next_step_ui1);
  // The guide goes right after the taps, so any tap that had merely been put off would act in the
  // 45 frames that follow.
  guide.destroy();
  step(45);
  EXPECT_TRUE(stayed_in(Room::room_network));
}

TEST_F(ModeSelectTest, TheEndlessButtonWorksBesideTheGuideUntilHePointsAtIt) {
  add_guide();
  // The guide stands there in both halves, so the tutorial step alone decides: 5 blocks the button
  // and 4 lets it work.
  game.state<Milestones>().tuto = 5;
  tap(HubDoor::endless);
  EXPECT_TRUE(stayed_in(Room::room_network));
  game.state<Milestones>().tuto = 4;
  tap(HubDoor::endless);
  EXPECT_TRUE(led_to(Room::room_network1));
}

TEST_F(ModeSelectTest, TheOnlineButtonNeedsANetworkAndTheNewestBuild) {
  game.device.set_online(false);
  tap(HubDoor::online);
  // Without a network the button is hidden but still exists. With one, the old version number
  // brings a dialog and the room stays.
  EXPECT_FALSE(world.first(Kind::next_online_step_ui)->visible);
  game.device.set_online(true);
  game.state<MenuState>().version_gamee = 1;
  tap(HubDoor::online);
  EXPECT_TRUE(game.dialogs.is_open());
  EXPECT_TRUE(stayed_in(Room::room_network));
}

// What was bought in the ammunition shop and not flown yet stays bought, and is in the file.
TEST_F(ModeSelectTest, OpeningTheHubWritesTheJetsStocksAndKeepsWhatWasBought) {
  Fleet& fleet = game.state<Fleet>();
  fleet.air_select = 3;
  fleet.jets[3].levels[WeaponKey::bomb] = 17;
  game.state<SortieExtras>().number_bobm_temp = 5;
  enter();
  EXPECT_EQ(load_single_value(game, sortie_file, "Damage0", -1), 3);
  // The stock of the jet and the extra purchase are added up, 17 + 5 = 22, while the 5 also stays
  // in memory as not yet flown.
  EXPECT_EQ(load_single_value(game, sortie_file, "Damage2", -1), 22);
  EXPECT_EQ(game.state<SortieExtras>().number_bobm_temp, 5);
}

TEST_F(ModeSelectTest, TheAirForceShelfDragsToItsLastCardWithoutStartingALevel) {
  tap(HubDoor::air_force);
  step(2);
  // Each swipe makes thirty moves of 50 units to the left and then gets 60 frames for the shelf to
  // come to rest. None of them may count as a tap on a level.
  for (int swipe = 0; swipe < 3; ++swipe) {
    game.input.touch_down(0, {1700, 600});
    for (double x = 1700; x > 200; x -= 50) {
      game.input.touch_move(0, {x, 600});
      step();
    }
    game.input.touch_up(0, {200, 600});
    step(60);
  }
  EXPECT_TRUE(stayed_in(Room::map_room_hava));
  const Rect last = world.first(Kind::level10_hader_hava)->box();
  // The tap below means something only if the last card has really come into view. It must then
  // offer level 10 without leaving the shelf.
  ASSERT_LT(last.right, world.view.right);
  driver.tap(world.room_to_gui(last.centre()));
  step(2);
  EXPECT_EQ(game.state<MenuState>().havaneroz_offered, 10);
  EXPECT_TRUE(stayed_in(Room::map_room_hava));
}

// The view keeps the room's centre; the shelf keeps its margins from the screen's left edge.
TEST_F(ModeSelectTest, TheAirForceShelfStartsAtTheLeftEdgeAtEveryWidth) {
  for (const int width : {1920, 2160, 2400, 3000}) {
    driver.resize({width, 1080});
    driver.open(Room::map_room_hava);
    step(3);
    // A wider screen moves the left edge of the view in room units, so the margins of 64 and 92
    // are measured from that edge and not from zero.
    const double left = world.view.left;
    EXPECT_NEAR(world.first(Kind::level1_hader_hava)->box().left - left, 64, 0.5) << width;
    EXPECT_NEAR(world.first(Kind::back_obj_ui)->position.x - left, 92, 0.5) << width;
    EXPECT_GT(world.first(Kind::level5_hader_hava)->box().left, left + 64) << width;
  }
}

}  // namespace
}  // namespace parvaz
