/*
 * Calls the purchase functions directly, without the hangar's buttons, and checks the coins, the
 * fleet, the coin ledger, the till sound and what survives a restart. Purchases covers success and
 * refusal on the local state. OnlinePurchases runs with the account and backup active, and has to
 * let them settle before a new pending push can be put down to a purchase.
 */
#include "hangar/purchases.hpp"

#include "core/fleet.hpp"
#include "core/wallet.hpp"
#include "engine/audio/audio.hpp"
#include "online/account.hpp"
#include "online/backup.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class Purchases : public GameTest {
 protected:
  const std::vector<CoinEvent>& events() { return game.state<CoinLedger>().coin_event_queue; }
  int till_rings() const { return played("buy_sound2_sp"_sound); }

  const JetConfig& starter = *jet_find_by_suffix("f7");
  const JetConfig& f5 = *jet_find_by_suffix("f5");
  Wallet& wallet = game.state<Wallet>();
  Fleet& fleet = game.state<Fleet>();
};

TEST_F(Purchases, ABoughtJetIsOwnedAndFliesNowAndInTheNextRun) {
  // Exactly the price, and one of coin2, which the purchase also spends: both read zero after the
  // restart.
  wallet = {.coin1 = f5.price, .coin2 = 1};
  ASSERT_TRUE(jet_buy(game, f5));
  EXPECT_EQ(fleet.air_select, f5.id);
  EXPECT_EQ(till_rings(), 1);
  ASSERT_EQ(events().size(), 1);
  EXPECT_EQ(events()[0].reason, "buy_jet_1");

  driver.restart();
  // The restart loads a new game from the saves, so state is read from it and not from the
  // fixture's references.
  Game& next = driver.game();
  EXPECT_TRUE(next.state<Fleet>().jet_is_owned(f5));
  EXPECT_EQ(next.state<Fleet>().air_select, f5.id);
  EXPECT_EQ(next.state<Wallet>().coin1, 0);
  EXPECT_EQ(next.state<Wallet>().coin2, 0);
}

TEST_F(Purchases, AnUpgradeCostsTheLevelsPriceAndStopsAtTheMaximum) {
  wallet.coin1 = 10000;
  // One below the maximum of 7. The first call reaches it; the second is refused with 5712 coins
  // left, so money is not the reason.
  fleet[starter].levels[WeaponKey::speed] = 6;
  EXPECT_TRUE(jet_weapon_upgrade(game, starter, WeaponKey::speed));
  EXPECT_FALSE(jet_weapon_upgrade(game, starter, WeaponKey::speed));
  EXPECT_EQ(wallet.coin1, 10000 - 4288);
  ASSERT_EQ(events().size(), 1);
  EXPECT_EQ(events()[0].reason, "upgrade_weapon_speed_p_f7");

  driver.restart();
  EXPECT_EQ(driver.game().state<Fleet>()[starter].levels[WeaponKey::speed], 7);
}

TEST_F(Purchases, ARefusalChangesNothing) {
  wallet.coin1 = f5.price - 1;
  // An owned jet and a weapon of a jet not owned are refused without a notice. They come first,
  // while the count of notices is still zero.
  EXPECT_FALSE(jet_buy(game, starter));
  EXPECT_FALSE(jet_weapon_upgrade(game, f5, WeaponKey::bomb));
  EXPECT_EQ(world.count(Kind::masage_coin), 0);
  EXPECT_FALSE(jet_buy(game, f5));
  EXPECT_EQ(world.count(Kind::masage_coin), 1);
  EXPECT_EQ(wallet.coin1, f5.price - 1);
  wallet.coin1 = 0;
  EXPECT_FALSE(jet_weapon_upgrade(game, starter, WeaponKey::bomb));

  // The second shortage leaves one notice on the screen, not two.
  EXPECT_EQ(world.count(Kind::masage_coin), 1);
  // A fleet nobody has bought for still equals the registry it started from.
  EXPECT_EQ(fleet.jets, aircraft_registry());
  EXPECT_EQ(fleet.air_select, starter.id);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(till_rings(), 0);
}

class OnlinePurchases : public GameTest {
 protected:
  OnlinePurchases() : GameTest({.offline = false}) {}

  bool backing_up() { return game.state<ProgressBackup>().push_request.pending(); }
  bool settle() {
    // Gives up after 600 frames and returns false, which the callers assert on.
    return driver.step_until([this] { return game.state<Account>().ready() && !backing_up(); }, 600);
  }
};

TEST_F(OnlinePurchases, EachIsBackedUpAndOnlyANewJetRestartsTheHangar) {
  driver.open(Room::room4);
  ASSERT_TRUE(settle());
  driver.open(Room::buy_jet_room);
  ASSERT_TRUE(settle());
  // A handle tests false once its instance is gone, so it tells the same controller from a new one
  // of the same kind.
  const Handle<> screen = world.first(Kind::obj_hangar_controller);
  const JetConfig& f5 = *jet_find_by_suffix("f5");
  coin_earn(game, 2 * f5.price, "ad_reward");

  ASSERT_TRUE(jet_weapon_upgrade(game, jet_config_or_starter(0), WeaponKey::bomb));
  EXPECT_TRUE(backing_up());
  // The upgrade's push must finish first, or the pending check after the jet would prove nothing.
  ASSERT_TRUE(settle());
  EXPECT_TRUE(screen);

  ASSERT_TRUE(jet_buy(game, f5));
  EXPECT_TRUE(backing_up());
  // The restart happens in the next frame, not inside jet_buy.
  step();
  EXPECT_FALSE(screen);
  EXPECT_TRUE(world.exists(Kind::obj_hangar_controller));
}

}  // namespace
}  // namespace parvaz
