/*
 * Plays the boost room, where stocks are raised for one battle, and checks prices, refusals, the
 * charge and the hand-over. Taps add to a bill on the screen and take no coins. Start charges the
 * whole bill as one ledger entry and leaves the raised stocks in Loadout's weapon_boost_pending,
 * which the battle room applies and clears. The last two tests walk from the mode select and from
 * the older hub into battle.
 */
#include "hangar/boost/weapon_boost.hpp"

#include "hangar/ammunition/ammunition_shop.hpp"

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/fleet.hpp"
#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/ui/back_button.hpp"
#include "core/wallet.hpp"
#include "engine/platform/screen.hpp"
#include "menus/modes/mode_select_layout.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// The values index the cards and buy zones, so their order must match the screen's.
enum Row { gun, rockets, bombs, guided };

class WeaponBoostTest : public GameTest {
 protected:
  WeaponBoostTest() {
    game.state<Milestones>().tuto = 7;  // a player who has finished the tutorial
    enter();
  }

  // Coins are set before the room opens, and the ledger is emptied so that a test sees just the
  // entries of this visit.
  void enter(int coins = 3000) {
    game.state<Wallet>().coin1 = coins;
    game.state<CoinLedger>().coin_event_queue.clear();
    driver.open(Room::room_upgrade);
    step();
  }
  const WeaponBoostScreen& screen() const {
    return *world.first<WeaponBoostScreen>(Kind::obj_weapon_upgrade);
  }
  void buy(Row row, int taps = 1) {
    for (int tap = 0; tap < taps; ++tap) driver.tap(screen().layout().buy_zone(row).centre());
  }
  void start() { driver.tap(screen().layout().start().centre()); }
  const std::vector<CoinEvent>& ledger() const { return game.state<CoinLedger>().coin_event_queue; }
  Loadout& loadout = game.state<Loadout>();
};

TEST_F(WeaponBoostTest, EachTapCostsHalfAsMuchAgainUpToTheCeiling) {
  const int own_rounds = screen().card(gun).start;
  // Each price is half as much again as the last, rounded to whole coins: 135 * 1.5 = 202.5
  // becomes 203. The five together come to 528.
  const int prices[]{40, 60, 90, 135, 203};
  int bill = 0;
  for (const int price : prices) {
    EXPECT_EQ(screen().card(gun).price, price);
    bill += price;
    buy(gun);
    EXPECT_EQ(screen().bill(), bill);
  }
  // Five taps of 20 rounds each.
  EXPECT_EQ(screen().card(gun).now, own_rounds + 100);

  // Coins far beyond the cost of 20 bombs, so that the ceiling alone can stop the next tap.
  enter(1'000'000'000);
  buy(bombs, 20);
  EXPECT_EQ(screen().card(bombs).now, screen().card(bombs).ceiling);
  const int bill_at_ceiling = screen().bill();
  buy(bombs);
  EXPECT_EQ(screen().bill(), bill_at_ceiling);
  EXPECT_EQ(screen().card(bombs).now - screen().card(bombs).start, 20);
}

TEST_F(WeaponBoostTest, WhatTheOtherCardsCostIsJudgedOnTheCoinsLeftAfterTheBill) {
  enter(500);
  buy(guided);
  // The 400 are still in the wallet but already spoken for. Of 500 coins 100 are left: too few for
  // a bomb at 200, and exactly enough for two gun taps at 40 and 60.
  EXPECT_EQ(screen().bill(), 400);
  buy(bombs);
  EXPECT_EQ(screen().bill(), 400);
  EXPECT_EQ(screen().card(bombs).now, screen().card(bombs).start);
  buy(gun, 2);
  EXPECT_EQ(screen().bill(), 500);
}

TEST_F(WeaponBoostTest, ATouchOutsideTheBuyButtonOrBackBuysNothing) {
  // The middle of a card lies outside its buy zone.
  driver.tap(screen().layout().cards[gun].centre());
  EXPECT_EQ(screen().bill(), 0);
  buy(rockets, 3);
  driver.tap(back_button_box.centre());
  step(3);
  EXPECT_EQ(world.room(), Room::room4);
  // Leaving by Back drops the bill, which was never charged.
  EXPECT_EQ(game.state<Wallet>().coin1, 3000);
  EXPECT_TRUE(ledger().empty());
  EXPECT_FALSE(loadout.weapon_boost_pending);
}

TEST_F(WeaponBoostTest, StartChargesTheBillOnceAndHandsOverOnlyWhatWasRaised) {
  const int own_rounds = screen().card(gun).start;
  buy(gun, 2);
  buy(rockets);
  start();
  // The charge is made at the press, before the room changes.
  ASSERT_EQ(ledger().size(), 1u);
  EXPECT_EQ(ledger()[0].delta, -(40 + 60 + 100));
  EXPECT_EQ(ledger()[0].reason, "weapon_boost_temp");
  ASSERT_TRUE(loadout.weapon_boost_pending);
  EXPECT_EQ(loadout.weapon_boost_pending->number_terbar, own_rounds + 40);
  // A stock that was not raised is left empty rather than filled with its present value, so the
  // battle takes it from the jet's levels.
  EXPECT_EQ(loadout.weapon_boost_pending->number_bomb1, std::nullopt);
  EXPECT_EQ(loadout.weapon_boost_pending->number_hdraket, std::nullopt);

  ASSERT_TRUE(driver.step_until([&] { return world.room() != Room::room_upgrade; }, 60));
  EXPECT_EQ(world.room(), Room::benhaet_room_1);
  step(10);
  const JetValues& jet = game.state<Fleet>()[game.state<Fleet>().jet_get_selected_config()];
  EXPECT_EQ(loadout.number_terbar, own_rounds + 40);
  EXPECT_EQ(loadout.number_racket1, jet.levels[WeaponKey::raket] + 1);
  EXPECT_EQ(loadout.number_bomb1, jet.levels[WeaponKey::bomb]);
  // Cleared once applied, so the boost serves a single battle.
  EXPECT_FALSE(loadout.weapon_boost_pending);
}

TEST_F(WeaponBoostTest, StartWithTooFewCoinsForTheBillStaysAndChargesNothing) {
  buy(bombs, 3);
  // The bill of 950 was affordable when it was made; Start has to check the wallet again.
  game.state<Wallet>().coin1 = 100;
  start();
  step(60);
  EXPECT_EQ(world.room(), Room::room_upgrade);
  EXPECT_TRUE(ledger().empty());
  EXPECT_FALSE(loadout.weapon_boost_pending);
  EXPECT_EQ(screen().bill(), 200 + 300 + 450);
}

// The whole way by taps: the mode select's endless card, the boost and its Start, into the room that the best
// score earns, with the boosted stocks. Each battle scores the next threshold, and the battle after it is
// drawn among the next fields.
TEST_F(WeaponBoostTest, TheEndlessCardLeadsThroughTheBoostToTheFieldThatTheBestScoreEarns) {
  struct Case {
    int score;  // what this battle scores, for the next
    std::initializer_list<Room> rooms;
  };
  // A row's rooms follow from the score of the row before. The first has no record and gets room
  // 1; 201 then opens rooms 0 and 1, 4000 adds room 2, 8000 moves on to rooms 3 to 5, and 20000 to
  // rooms 4 to 6. The rows must therefore stay in this order.
  const Case cases[]{{201, {Room::benhaet_room_1}},
                     {4000, {Room::benhaet_room_0, Room::benhaet_room_1}},
                     {8000, {Room::benhaet_room_0, Room::benhaet_room_1, Room::benhaet_room_2}},
                     {20000, {Room::benhaet_room_3, Room::benhaet_room_4, Room::benhaet_room_5}},
                     {20000, {Room::benhaet_room_4, Room::benhaet_room_5, Room::benhaet_room_6}}};
  game.state<Records>().rec1 = 0;
  for (const Case& test : cases) {
    game.state<Progress>().sub_score = 20;
    // Coins and ledger are reset for each pass, so that every Start can pay and leaves exactly one
    // entry.
    game.state<Wallet>().coin1 = 3000;
    game.state<CoinLedger>().coin_event_queue.clear();
    driver.open(Room::room_network);
    step(2);
    driver.tap(mode_card_box(ModeCardId::endless, game.screen.gui_size()).centre());
    ASSERT_TRUE(driver.step_until([&] { return world.room() == Room::room_upgrade; }, 120));
    step();
    const int own_rounds = screen().card(gun).start;
    const int own_rockets = screen().card(rockets).start;
    buy(gun, 2);
    buy(rockets);
    start();
    ASSERT_TRUE(driver.step_until([&] { return world.room() != Room::room_upgrade; }, 60));
    // The field is drawn by chance, so the test asks whether the room is among those allowed, not
    // which one it is.
    EXPECT_NE(std::ranges::find(test.rooms, world.room()), test.rooms.end()) << test.score;
    EXPECT_EQ(ledger().size(), 1u);
    step(10);
    EXPECT_EQ(loadout.number_terbar, own_rounds + 40);
    EXPECT_EQ(loadout.number_racket1, own_rockets + 1);
    // Sets the score directly instead of playing for it; the frames after it let the battle store
    // it as the best score, which the next pass depends on.
    battle_state(game).score_anime = test.score;
    step(10);
    EXPECT_EQ(game.state<Records>().rec1, test.score);
  }
}

TEST_F(WeaponBoostTest, TheOlderHubsEndlessButtonLeadsThroughItsLaunchRoomIntoBattle) {
  driver.open(Room::room_network);
  step(2);
  driver.tap(hub_button_box(HubDoor::endless, game.screen.gui_size()).centre());
  // This path goes through the ammunition room, not the boost room, so the start button is found
  // with the ammunition layout.
  ASSERT_TRUE(driver.step_until([&] { return world.room() == Room::room_network1; }, 60));
  step(2);
  driver.tap(AmmunitionLayout{game.screen.gui_size()}.start_button().centre());
  ASSERT_TRUE(driver.step_until([&] { return world.room() == Room::benhaet_room_1; }, 60));
  EXPECT_TRUE(world.exists(Kind::creat_anime));
}

}  // namespace
}  // namespace parvaz
