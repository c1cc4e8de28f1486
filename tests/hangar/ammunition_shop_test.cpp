/*
 * Plays the ammunition room by taps and checks what a purchase does to the coins, the coin ledger
 * and the counts of pieces. The fixture opens the room and waits for its buttons, then the tests
 * tap columns and compare Wallet and SortieExtras with sums worked out by hand. Bought pieces wait
 * in SortieExtras until a sortie takes them: Start saves them, added to the jet's levels, under
 * sortie_file, and the next level room's Loadout holds the same sums. The last test follows the
 * start button's fade and the order of overlay, save and room change.
 */
#include "hangar/ammunition/ammunition_shop.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/single_value.hpp"
#include "core/wallet.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_store.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class AmmunitionShopTest : public GameTest {
 protected:
  AmmunitionShopTest() { enter(); }

  void enter() {
    driver.open(Room::room_network1);
    step(12);  // the buttons arm
  }
  void buy(std::size_t column, int times = 1) {
    for (int piece = 0; piece < times; ++piece) {
      driver.tap(layout.buy_button(column).centre());
      step(2);
    }
  }

  // Column indexes, used both for the buy buttons and for ammunition_rows(), so the two must keep
  // the same order.
  static constexpr std::size_t guided = 0, cluster = 1, bombs = 2, rockets = 3;
  const AmmunitionLayout layout{game.screen.gui_size()};
  SortieExtras& extras = game.state<SortieExtras>();
  Wallet& wallet = game.state<Wallet>();
};

TEST_F(AmmunitionShopTest, EachPieceCostsMoreUpToTheCap) {
  wallet.coin1 = 20000;
  const int coin2 = wallet.coin2;
  buy(rockets, 16);
  EXPECT_EQ(extras.number_rackt_temp, 15);
  // The nth rocket costs 200 + 110 * (n - 1), so fifteen cost 15 * 200 + 110 * (0 + 1 + ... + 14)
  // = 14550. That leaves 5450 coins, enough for a sixteenth at 1850, so it is the cap that stops
  // the last tap and not the wallet.
  EXPECT_EQ(wallet.coin1, 20000 - (15 * 200 + 110 * 105));
  // Three of coin2 go with each of the fifteen rockets.
  EXPECT_EQ(wallet.coin2, coin2 - 45);
  const auto& queue = game.state<CoinLedger>().coin_event_queue;
  ASSERT_EQ(queue.size(), 15u);
  EXPECT_EQ(queue.front().delta, -200);
  // The fifteenth price: 200 + 14 * 110 = 1740.
  EXPECT_EQ(queue.back().delta, -1740);
}

// Each column shows the next piece's price after a "$", and below it the pieces bought.
TEST_F(AmmunitionShopTest, TheColumnsShowThePriceAndTheCount) {
  wallet.coin1 = 20000;
  buy(rockets, 2);
  const auto figures = [&](std::size_t column) {
    const AmmunitionFigures shown = ammunition_figures(game, ammunition_rows()[column]);
    return std::pair{shown.price, shown.count};
  };
  using Figures = std::pair<std::string, std::string>;
  // Two rockets are bought, so the third costs 200 + 2 * 110 = 420. The other columns still show
  // their first prices, since each column's price rises on its own.
  EXPECT_EQ(figures(rockets), Figures("$420", "2"));
  EXPECT_EQ(figures(guided), Figures("$420", "0"));
  EXPECT_EQ(figures(cluster), Figures("$470", "0"));
}

TEST_F(AmmunitionShopTest, ShortCoinsBuyNothingAndATapTooSoonIsIgnored) {
  // One coin short of the first guided price, 420.
  wallet.coin1 = 419;
  buy(guided);
  EXPECT_EQ(extras.number_hdraket_temp, 0);
  EXPECT_EQ(wallet.coin1, 419);
  EXPECT_TRUE(world.exists(Kind::masage_coin));

  EXPECT_EQ(played("click_sound"_sound), 1);  // the click comes before the refusal

  wallet.coin1 = 5000;
  // Opened without the wait in enter(), so the buttons are not armed yet. The tap has coins enough
  // and must still buy nothing, nor add a second click.
  driver.open(Room::room_network1);
  driver.tap(layout.buy_button(bombs).centre());
  step(2);
  EXPECT_EQ(extras.number_bobm_temp, 0);
  EXPECT_EQ(played("click_sound"_sound), 1);
}

// Coming back sets the first prices again, and keeps every piece bought, the rockets too.
TEST_F(AmmunitionShopTest, ComingBackKeepsWhatWasBoughtAtTheFirstPrices) {
  wallet.coin1 = 5000;
  buy(rockets, 2);
  buy(cluster);
  driver.open(Room::room_network);
  step(5);
  enter();
  EXPECT_EQ(extras.number_rackt_temp, 2);
  EXPECT_EQ(extras.number_bobm_kh_temp, 1);
  const int before = wallet.coin1;
  // The third rocket costs 200 again and not 420, though the count goes on from two.
  buy(rockets);
  EXPECT_EQ(wallet.coin1, before - 200);
}

TEST_F(AmmunitionShopTest, WhatWasBoughtFliesInTheNextSortieOnly) {
  wallet.coin1 = 5000;
  buy(bombs, 2);
  buy(guided);
  const JetConfig& jet = jet_apply_selected_loadout(game);
  // A copy, so the checks below compare with the levels as they were before the sortie.
  const PerWeapon<int> levels = game.state<Fleet>()[jet].levels;

  driver.tap(layout.start_button().centre());
  step(5);
  // The -1 is what a missing key would read as, so it cannot pass for a saved level.
  EXPECT_EQ(load_single_value(game, sortie_file, "Damage2", -1), levels[WeaponKey::bomb] + 2);
  EXPECT_EQ(load_single_value(game, sortie_file, "Damage5", -1), levels[WeaponKey::hdaet] + 1);

  driver.open(Room::level1_room);
  step(120);
  const Loadout& loadout = game.state<Loadout>();
  EXPECT_EQ(loadout.number_bomb1, levels[WeaponKey::bomb] + 2);
  EXPECT_EQ(loadout.number_hdraket, levels[WeaponKey::hdaet] + 1);
  // Entering the level uses the extras up, which is why the second entry below flies with the
  // plain levels.
  EXPECT_EQ(extras.number_bobm_temp, 0);
  EXPECT_EQ(extras.number_hdraket_temp, 0);

  driver.open(Room::level1_room);
  step(120);
  EXPECT_EQ(loadout.number_bomb1, levels[WeaponKey::bomb]);
}

// The start button comes out of nothing and breathes; a press shows the loading overlay at once and leaves
// for the battle three frames later.
TEST_F(AmmunitionShopTest, TheStartButtonFadesInAndStartsAfterTheLoadingOverlay) {
  driver.open(Room::room_network1);
  const Instance* button = world.first(Kind::play_obj_ui1);
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->alpha, 0);
  step(9);
  // Nine frames pass at zero, then alpha climbs 0.01 a frame: 0.01 after the tenth, 1 after 99
  // more, and back down to 0.5 after another 50.
  EXPECT_DOUBLE_EQ(button->alpha, 0);
  step(1);
  EXPECT_NEAR(button->alpha, 0.01, 1e-9);
  step(99);
  EXPECT_NEAR(button->alpha, 1, 1e-9);
  step(50);
  EXPECT_NEAR(button->alpha, 0.5, 1e-9);

  // Clears any earlier save, so that -1 proves nothing is written while the overlay is first up.
  game.saves.remove(sortie_file);
  driver.tap(layout.start_button().centre());
  step(1);
  EXPECT_TRUE(world.exists(Kind::load_plase));
  EXPECT_EQ(world.room(), Room::room_network1);
  EXPECT_EQ(load_single_value(game, sortie_file, "Damage2", -1), -1);
  step(3);
  EXPECT_NE(load_single_value(game, sortie_file, "Damage2", -1), -1);
  EXPECT_EQ(world.room(), Room::benhaet_room_1);
}

}  // namespace
}  // namespace parvaz
