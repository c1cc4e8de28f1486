/*
 * Checks that coins are neither lost nor counted twice between the phone's balance, its queue of
 * coin events and the server. Earning and spending change the balance at once and queue an event;
 * a sync or fuel purchase delivers the events, and its answer clears them. Battle coins sit in a
 * purse that is shown but neither saved nor queued until it is committed, and the editor's credit
 * is likewise kept out of the save. The last test mixes these actions at random over a bad network
 * and compares the final sums.
 */
#include "core/single_value.hpp"
#include "engine/random.hpp"
#include "engine/storage/save_store.hpp"
#include "online/coin_ledger.hpp"
#include "online/fuel.hpp"
#include "online/sync.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

class LedgerTest : public OnlineTest {
 protected:
  const std::vector<CoinEvent>& queue() { return phone.state<CoinLedger>().coin_event_queue; }
  // Reads the balance from its save file, not from memory; -1 would mean that none is stored.
  int saved_coins() { return load_single_value(phone.game(), "457_qsu30.dat", "Damage_su_24", -1); }
};

TEST_F(LedgerTest, ChangesAreQueuedAndSurviveARestart) {
  coin_earn(phone.game(), 0, "nothing");
  coin_earn(phone.game(), -5, "nothing");
  // Spending nothing succeeds but queues no event, and 3001 is refused against 3000. That is why
  // two events remain at the end.
  EXPECT_TRUE(coin_spend(phone.game(), 0, "nothing"));
  EXPECT_FALSE(coin_spend(phone.game(), 3001, "too much"));
  coin_earn(phone.game(), 100, "ad_reward");
  phone.relaunch();
  EXPECT_TRUE(coin_spend(phone.game(), 3100, "buy_jet_1"));
  phone.relaunch();

  EXPECT_EQ(phone.coins(), 0);
  ASSERT_EQ(queue().size(), 2u);
  // The number after the install id is 2 although the game was restarted in between, so the
  // counter was saved.
  EXPECT_TRUE(queue()[1].id.starts_with(phone.state<CoinLedger>().coin_install_id + "_2_")) << queue()[1].id;
  EXPECT_EQ(queue()[1].delta, -3100);
  EXPECT_EQ(queue()[1].reason, "buy_jet_1");
}

TEST_F(LedgerTest, CoinsFromBeforeTheRegistrationCountOnce) {
  coin_earn(phone.game(), 500, "level_win_reward");
  coin_battle_add(phone.game(), 30);
  phone.sync();
  EXPECT_EQ(phone.coins(), 3530);
  // The 30 from the battle are shown on the phone but not yet reported, hence 3530 here against
  // 3500 there.
  EXPECT_EQ(server_coins(), 3500);
}

TEST_F(LedgerTest, ASyncKeepsThePurseAndWhatWasEarnedMeanwhile) {
  phone.sync();
  coin_battle_add(phone.game(), 30);
  EXPECT_EQ(saved_coins(), 3000);
  sync_run(phone.game());
  coin_earn(phone.game(), 40, "ad_reward");
  phone.settle();
  // The answer knows nothing of the 40 earned after the request left. The phone adds them and the
  // purse to the server's figure: 3000 + 40 + 30. The save leaves the purse out.
  EXPECT_EQ(phone.coins(), 3070);
  EXPECT_EQ(saved_coins(), 3040);

  coin_battle_commit(phone.game());
  // The first commit empties the purse into one event, so the second has nothing to add. The queue
  // holds the 40 and the 30.
  coin_battle_commit(phone.game());
  EXPECT_EQ(queue().size(), 2u);
  phone.sync();
  EXPECT_EQ(phone.coins(), 3070);
  EXPECT_EQ(server_coins(), 3070);
}

TEST_F(LedgerTest, SpendingThePurseLeavesNoDebt) {
  phone.sync();
  coin_battle_add(phone.game(), 300);
  EXPECT_TRUE(coin_spend(phone.game(), 3200, "revive_continue"));
  phone.relaunch();
  phone.sync();
  // The price was partly covered by the purse, so the server must hear of its 300 too: 3000 + 300
  // - 3200 = 100.
  EXPECT_EQ(server_coins(), 100);
}

TEST_F(LedgerTest, TheEditorsCreditSurvivesASyncButIsNeverSaved) {
  phone.sync();
  // Sets the bonus to 300 and adds the same 300 to the balance.
  phone.state<Wallet>().coin1 += phone.state<CoinLedger>().coin_edit_bonus = 300;
  network.db().run("UPDATE accounts SET coins = 1000");
  phone.sync();
  // The server's 1000 plus the credit of 300. The file still says 3000, since it is not rewritten
  // until the editor is left.
  EXPECT_EQ(phone.coins(), 1300);
  EXPECT_EQ(saved_coins(), 3000);
  coin_edit_cancel(phone.game());
  EXPECT_EQ(saved_coins(), 1000);
}

// Coins earned while the editor is open are written and kept when it is left; only its credit goes.
TEST_F(LedgerTest, TheEditorsCreditIsNeverWrittenAndLeavingTakesOnlyItBack) {
  phone.state<CoinLedger>().temp_co = phone.coins();
  phone.state<Wallet>().coin1 += phone.state<CoinLedger>().coin_edit_bonus = 700;
  coin_earn(phone.game(), 100, "level_win_reward");
  // The balance is 3000 + 700 + 100 = 3800, and the credit is subtracted before writing.
  EXPECT_EQ(saved_coins(), 3100);
  coin_edit_cancel(phone.game());
  EXPECT_EQ(phone.coins(), 3100);
  EXPECT_EQ(saved_coins(), 3100);
}

TEST_F(LedgerTest, ALateAnswerDropsOnlyTheEventsThatItCarried) {
  phone.go_online();
  phone.settle();
  coin_earn(phone.game(), 10, "carried twice");
  // The purchase is answered after 200 * 60 frames, longer than the phone waits for it.
  meddle("fuel_buy", {.answer_delay = 200 * 60});
  fuel_buy(phone.game(), "p20");
  phone.step(190 * 60);  // the watchdog frees the lock, and a sync takes the same event
  EXPECT_TRUE(queue().empty());

  coin_earn(phone.game(), 5, "not sent yet");
  phone.step(11 * 60);
  EXPECT_EQ(fuel_init(phone.game()).purchase.status, FuelStatus::fuel_full);
  // The late answer clears the event it carried, long gone by now, and must spare the 5 coins
  // earned since. The total is 3000 + 10 + 5.
  EXPECT_EQ(queue().size(), 1u);
  EXPECT_EQ(phone.coins(), 3015);
}

TEST_F(LedgerTest, ALostOrLaggingCounterDoesNotRepeatIds) {
  coin_earn(phone.game(), 10, "first");
  phone.sync();
  phone.game().saves.remove("coin_event_counter.dat");
  phone.relaunch();
  coin_earn(phone.game(), 10, "second");
  // The counter falls back to a number already used. If an id came up again, the server would take
  // the event for one it had already booked and the sum would stay below 3030.
  save_single_value(phone.game(), "coin_event_counter.dat", "n", 0);
  phone.relaunch();
  coin_earn(phone.game(), 10, "third");
  phone.sync();
  EXPECT_EQ(phone.coins(), 3030);
}

RequestFate random_fate(Random& random) {
  const auto delay = [&] { return random.chance(0.15) ? random.whole(1, 4000) : random.whole(0, 20); };
  // Arrivals holds the delay after which a copy of the request reaches the server: an empty list
  // is a lost request, two entries a doubled one. Most delays are at most 20 frames, about one in
  // seven can last up to 4000.
  RequestFate fate{.arrivals = {delay()}, .answer_delay = delay()};
  if (random.chance(0.15)) fate.arrivals.clear();
  if (random.chance(0.15)) fate.arrivals.push_back(delay());
  if (random.chance(0.15)) fate.answer_delay = RequestFate::never;
  return fate;
}

class BadNetworkTest : public LedgerTest, public testing::WithParamInterface<int> {
 protected:
  // One thing that a player, or bad luck, may do.
  void act(Game& game) {
    const int amount = random.whole(1, 900);
    // The limits add up: 25 in 100 turns earn, 25 spend, 10 add to the purse, 5 commit it, 15
    // sync, 14 deal with fuel, and the last 6 disturb the server or restart the game.
    const int roll = random.whole(0, 99);
    if (roll < 25) {
      coin_earn(game, amount, "earned");
      expected += amount;
    } else if (roll < 50) {
      // A refused spend must not lower the expected sum.
      if (coin_spend(game, amount, "spent")) expected -= amount;
    } else if (roll < 60) {
      coin_battle_add(game, amount);
      expected += amount;
    } else if (roll < 65) {
      coin_battle_commit(game);
    } else if (roll < 80) {
      sync_run(game);
    } else if (roll < 85) {
      fuel_battle_start(game, 0);
    } else if (roll < 92) {
      fuel_buy(game, random.pick({"p20", "full"}));
    } else if (roll < 94) {
      fuel_buy_timeout(game);
    } else if (roll < 96) {
      network.stop_server();
    } else if (roll < 97) {
      network.start_server();
      network.db().run("DELETE FROM tokens");
    } else {
      // Must be read before the restart, which empties the purse.
      expected -= game.state<CoinLedger>().coin_battle_pending;  // an unfinished battle pays nothing
      phone.relaunch();
      phone.go_online();
    }
  }

  // The seed drives both the actions and the network's behaviour, so a failing number repeats the
  // same run.
  Random random{static_cast<std::uint64_t>(GetParam())};
  std::int64_t expected = 3000;
};

TEST_P(BadNetworkTest, BothSidesEndOnTheExactBalance) {
  network.fate = [this](const std::string&) { return random_fate(random); };
  phone.go_online();
  for (int round = 0; round < 1500; ++round) {
    act(phone.game());
    // A stopped server returns with a chance of one in five per round, so outages last a few
    // rounds.
    if (random.chance(0.2)) network.start_server();
    network.server_utc = phone.game().clock.utc();
    phone.step(random.whole(1, 200));
  }

  network.fate = {};
  network.start_server();
  coin_battle_commit(phone.game());
  // These 36,000 frames outlast the longest random delay of 4000, so stragglers arrive and the
  // queue can drain.
  phone.step(10 * 60 * 60);
  phone.settle();

  // Only the server knows which purchases went through.
  const std::int64_t fuel_bill =
      -network.db().number("SELECT sum(delta) FROM coin_events WHERE reason = 'fuel_buy'");
  // Makes sure that the run bought fuel at all; otherwise the sums would prove less.
  EXPECT_GT(fuel_bill, 0);
  EXPECT_TRUE(queue().empty());
  EXPECT_EQ(server_coins(), expected - fuel_bill);
  // The server may end below zero when a purchase went through unknown to the phone and the coins
  // were spent again. At -50 there, the phone shows 0.
  EXPECT_EQ(phone.coins(), std::max<std::int64_t>(0, expected - fuel_bill));
  EXPECT_EQ(saved_coins(), phone.coins());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadNetworkTest, testing::Values(1, 8, 11));

}  // namespace
}  // namespace parvaz
