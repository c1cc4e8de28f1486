#include "hangar/older/older_hangar.hpp"
#include "core/fleet.hpp"
#include "core/wallet.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_store.hpp"
#include "hangar/older/older_hangar_layout.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class OlderHangarTest : public GameTest {
 protected:
  OlderHangarTest() { enter(); }

  void enter() {
    driver.open(Room::room11buyyy);
    driver.step(4);
  }
  OlderHangarLayout layout() { return OlderHangarLayout{driver.game().screen.gui_size()}; }
  const OlderJet& shown() { return older_card_on_show(driver.game().world)->jet; }
  // Steps round the ring until the card with that id shows.
  void show(int id) {
    for (int turn = 0; turn < 12 && shown().id != id; ++turn) {
      driver.tap(layout().next_arrow());
      driver.step(8);
    }
    ASSERT_EQ(shown().id, id);
  }
  void press_card_button() {
    driver.tap(layout().button().centre());
    driver.step(6);
  }
  Fleet& fleet() { return driver.game().state<Fleet>(); }
  int& coins() { return driver.game().state<Wallet>().coin1; }
  bool has(Kind kind) { return driver.game().world.exists(kind); }
};

TEST_F(OlderHangarTest, TheRingWrapsAtOnceAndEveryOtherStepWaitsAMoment) {
  EXPECT_EQ(shown().id, 0);  // the jet that flies, the F-7M, has no card here
  driver.tap(layout().previous_arrow());
  EXPECT_EQ(shown().id, 10);
  driver.step(2);  // the card takes its place in the ring
  driver.tap(layout().next_arrow());
  EXPECT_EQ(shown().id, 0);
  driver.step(2);

  // Two releases close together step once.
  driver.tap(layout().next_arrow());
  driver.tap(layout().next_arrow());
  driver.step(3);
  EXPECT_EQ(shown().id, 0);
  driver.step(3);
  EXPECT_EQ(shown().id, 1);
  EXPECT_EQ(world.count(Kind::buy_obj_kadr_f4), 1);
}

// A twin of the catalog is that jet: bought at the catalog's price, owned and flown as the catalog's.
TEST_F(OlderHangarTest, ATwinCostsItsCatalogPriceAndFliesAsTheCatalogJet) {
  show(1);
  coins() = 39999;
  press_card_button();
  EXPECT_FALSE(fleet().jet_is_owned(*jet_find_config(3)));
  EXPECT_TRUE(has(Kind::masage_coin));
  EXPECT_EQ(coins(), 39999);

  // A refusal does not latch the button: once the notice is closed, the next press buys.
  coins() = 40000;
  driver.step(20);
  driver.tap({960, 540});
  driver.step_until([this] { return !has(Kind::masage_coin); }, 120);
  ASSERT_FALSE(has(Kind::masage_coin));
  press_card_button();
  EXPECT_TRUE(fleet().jet_is_owned(*jet_find_config(3)));
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(fleet().air_select, 3);
  const auto& queue = driver.game().state<CoinLedger>().coin_event_queue;
  ASSERT_FALSE(queue.empty());
  EXPECT_EQ(queue.back().delta, -40000);
  EXPECT_EQ(driver.game().saves.read("457_q6.dat")->whole("Damage_su_f4"), 1);

  // Opened again, the card shows the bought jet as the selected one, with neither button.
  driver.step(4);
  EXPECT_EQ(shown().id, 1);
  EXPECT_FALSE(has(Kind::buy_obj11));
  EXPECT_FALSE(has(Kind::select_obj1));
}

// One of the hangar's own is bought at its own price and kept in its own file; what flies stays a catalog
// jet.
TEST_F(OlderHangarTest, AnOwnJetIsBoughtOnceAndKeptAcrossARestart) {
  show(2);
  coins() = 14000;
  press_card_button();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(fleet().air_select, 0);
  EXPECT_EQ(older_selected_id(driver.game()), 2);
  coins() = 14000;
  press_card_button();
  EXPECT_EQ(coins(), 14000);  // owned: no second payment

  driver.game().saves.flush();
  driver.restart();
  enter();
  EXPECT_EQ(shown().id, 2);
  EXPECT_TRUE(older_is_owned(driver.game(), *older_jet(2)));
  EXPECT_FALSE(driver.game().world.exists(Kind::buy_obj11));
  EXPECT_EQ(driver.game().state<Fleet>().air_select, 0);
}

TEST_F(OlderHangarTest, SelectingATwinSelectsTheCatalogJetAndAnOwnJetOnlyTheOlderChoice) {
  fleet().jets[3].owned = true;
  fleet().jets[5].owned = true;
  show(1);
  press_card_button();
  driver.step(4);
  EXPECT_EQ(fleet().air_select, 3);
  EXPECT_FALSE(older_selects_helicopter(driver.game()));

  // The Cobra, bought and chosen, is the helicopter for what reads the older numbering.
  coins() = 12000;
  show(9);
  press_card_button();
  EXPECT_TRUE(older_selects_helicopter(driver.game()));
  EXPECT_EQ(fleet().air_select, 3);

  show(3);
  press_card_button();
  driver.step(4);
  EXPECT_EQ(fleet().air_select, 5);
  EXPECT_FALSE(older_selects_helicopter(driver.game()));
}

TEST_F(OlderHangarTest, ASelectedJetWithoutACardOpensTheRingOnItsFirstCard) {
  for (const int air_select : {11, 12, 13, -1}) {
    fleet().air_select = air_select;
    enter();
    EXPECT_EQ(shown().id, 0) << air_select;
    driver.tap(layout().next_arrow());
    driver.step(8);
    EXPECT_EQ(shown().id, 1) << air_select;
  }
}

TEST_F(OlderHangarTest, AnOwnedFullCardShowsItsStocksInTheBadges) {
  show(10);
  driver.step(30);
  EXPECT_FALSE(older_card_on_show(world)->shows_stats());
  EXPECT_TRUE(has(Kind::shadow_air_obj));
  coins() = 20000;
  press_card_button();
  show(10);
  driver.step(30);
  EXPECT_TRUE(older_card_on_show(driver.game().world)->shows_stats());
}

}  // namespace
}  // namespace parvaz
