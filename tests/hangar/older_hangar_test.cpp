#include "hangar/older/older_hangar.hpp"

#include <algorithm>

#include "core/fleet.hpp"
#include "core/wallet.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_record.hpp"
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

// The hangar's own aircraft fly in no battle, so none is for sale: each shows its card and stocks, and no
// press on its card takes a coin. A save that owns one keeps it, and it can be chosen.
TEST_F(OlderHangarTest, TheHangarsOwnAircraftAreNotForSaleButASaveKeepsThem) {
  coins() = 100000;
  for (const OlderJet& jet : older_roster()) {
    if (older_for_sale(jet)) continue;
    show(jet.id);
    driver.step(6);
    EXPECT_FALSE(has(Kind::buy_obj11)) << jet.id;
    press_card_button();
    EXPECT_EQ(coins(), 100000) << jet.id;
    EXPECT_FALSE(older_is_owned(driver.game(), jet)) << jet.id;
  }
  EXPECT_EQ(std::ranges::count_if(older_roster(), older_for_sale), 5);

  driver.game().saves.write("457_q7.dat", SaveRecord{}.set("Damage_meraj", 1));
  driver.game().saves.flush();
  driver.restart();
  enter();
  show(2);
  EXPECT_TRUE(older_is_owned(driver.game(), *older_jet(2)));
  EXPECT_FALSE(has(Kind::buy_obj11));
  ASSERT_TRUE(has(Kind::select_obj1));
  press_card_button();
  EXPECT_EQ(older_selected_id(driver.game()), 2);
  EXPECT_EQ(fleet().air_select, 0);
}

TEST_F(OlderHangarTest, SelectingATwinSelectsTheCatalogJetAndAnOwnJetOnlyTheOlderChoice) {
  fleet().jets[3].owned = true;
  fleet().jets[5].owned = true;
  show(1);
  press_card_button();
  driver.step(4);
  EXPECT_EQ(fleet().air_select, 3);
  EXPECT_FALSE(older_selects_helicopter(driver.game()));

  // The Cobra, kept from an older save and chosen, is the helicopter for what reads the older numbering.
  driver.game().state<OlderHangar>().owned[9 - first_older_id] = true;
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
  driver.game().state<OlderHangar>().owned[10 - first_older_id] = true;
  driver.step();
  EXPECT_TRUE(older_card_on_show(driver.game().world)->shows_stats());
}

// A full card names its jet only once it has nearly faded in, and its health bar grows from when its panel
// shows, 0.02 a frame, until it holds the jet's health out of 163.
TEST_F(OlderHangarTest, AFullCardsTitleAndHealthBarWaitForItToShow) {
  driver.game().state<OlderHangar>().owned[10 - first_older_id] = true;
  fleet().older_select = 10;
  driver.open(Room::room11buyyy);
  const OlderCard* card = older_card_on_show(driver.game().world);
  ASSERT_TRUE(card && card->jet.id == 10);
  int frames = 0;
  for (; frames < 30 && !card->shows_title(); ++frames) {
    EXPECT_FALSE(card->shows_stats());
    EXPECT_EQ(card->health_bar, 0);
    driver.step();
  }
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);
  EXPECT_GT(card->alpha, 0.8);
  EXPECT_TRUE(card->shows_stats());
  EXPECT_DOUBLE_EQ(card->health_bar, 0.02);
  driver.step(9);
  EXPECT_NEAR(card->health_bar, 0.2, 1e-9);
  driver.step(40);
  const double health = older_stocks(driver.game(), card->jet).health / 163.0;
  EXPECT_GE(card->health_bar, health);
  EXPECT_LT(card->health_bar, health + 0.02);
}

// The older showcase takes the selection as a catalog jet: one without a card keeps its picture.
TEST_F(OlderHangarTest, TheShowcaseReadsTheCatalogsSelectionAsACatalogJet) {
  const std::pair<int, SpriteName> pictures[]{
      {7, "f5_m_ui_sp1"_sprite}, {3, "f4_m_ui_sp1"_sprite}, {-1, "f35_ui_sp"_sprite}};
  for (const auto& [selected, picture] : pictures) {
    fleet().air_select = selected;
    EXPECT_EQ(spawn(Kind::air_m_ui).sprite, picture) << selected;
  }
}

}  // namespace
}  // namespace parvaz
