/*
 * Checks the phone's forecast of its fuel, the prices and times it shows, and the requests that
 * use fuel up or buy it. Between answers the amount is calculated from the last status and the
 * time passed, so the tests step the clock and compare. Starting a battle or buying is settled by
 * the server, and a purchase also carries queued coin events with it.
 */
#include "online/fuel.hpp"

#include "core/kinds.hpp"
#include "engine/world/world.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

using FuelTest = OnlineTest;

TEST_F(FuelTest, IsPredictedFromTheLastBlock) {
  Game& game = phone.game();
  phone.sync();
  answer_with("fuel_status",
              R"({"status":"success","amount":8,"max":11,"cost":10,"regen_sec":180,"next_in":30})");
  fuel_refresh(game);
  phone.settle();

  struct Moment {
    int second, units;
    double to_next, to_afford;
  };
  // The answer gives 8 units, the next in 30 seconds and then one per 180. A battle costs 10, so
  // it can be paid after 30 + 180 = 210 seconds. At second 600 the tank has stopped at its maximum
  // of 11 but the countdown runs on: the next mark is 30 + 4 * 180 = 750, which leaves 150.
  int now = 0;
  for (const Moment moment : {Moment{0, 8, 30, 210},
                              {29, 8, 1, 181},
                              {30, 9, 180, 180},
                              {209, 9, 1, 1},
                              {210, 10, 180, 0},
                              {600, 11, 150, 0}}) {
    // The moments are counted from the start, so just the difference from the previous one is
    // stepped: from 30 to 209 is 179 seconds.
    phone.step((moment.second - std::exchange(now, moment.second)) * frames_per_second);
    SCOPED_TRACE(now);
    EXPECT_EQ(fuel_predicted(game), moment.units);
    EXPECT_NEAR(fuel_seconds_to_next(game), moment.to_next, 1e-6);
    EXPECT_NEAR(fuel_seconds_to_afford(game), moment.to_afford, 1e-6);
  }
}

TEST(FuelFigures, TimesAndPrices) {
  EXPECT_EQ(fuel_fmt_time(-5), "00:00");
  // Parts of a second round up, so 59.2 shows as a full minute, and negative times show as zero.
  EXPECT_EQ(fuel_fmt_time(59.2), "01:00");
  EXPECT_EQ(fuel_fmt_time(3725), "1:02:05");
  const std::vector<FuelPack> packs = AccountFuel{}.fuel_packs;
  // The first pack costs 500 whatever the second argument. The third costs 20 for each unit, 37 *
  // 20 = 740, but at least 100: 3 * 20 = 60 is raised to it.
  EXPECT_EQ(fuel_pack_price(packs[0], 37), 500);
  EXPECT_EQ(fuel_pack_price(packs[2], 37), 740);
  EXPECT_EQ(fuel_pack_price(packs[2], 3), 100);
}

TEST_F(FuelTest, BattlesUseItUpAndCoinsBuyItBack) {
  Game& game = phone.game();
  const AccountFuel& fuel = fuel_init(game);
  EXPECT_FALSE(fuel_buy(game, "p20"));
  EXPECT_EQ(fuel.purchase.status, FuelStatus::error);

  phone.sync();
  // A full tank of 100 pays for ten battles at 10 each, and the eleventh start is refused.
  for (int battle = 0; battle <= 10; ++battle) {
    fuel_battle_start(game, 7);
    phone.settle();
    EXPECT_EQ(fuel.battle_start.status, battle < 10 ? FuelStatus::success : FuelStatus::no_fuel);
  }

  sync_run(game);
  EXPECT_FALSE(fuel_buy(game, "p50"));
  // A purchase is turned away while a sync is under way, since both would send the same queued
  // coins.
  EXPECT_EQ(fuel.purchase.status, FuelStatus::busy);
  phone.settle();

  coin_earn(game, 40, "carried by the purchase");
  EXPECT_TRUE(fuel_buy(game, "p50"));
  phone.settle();
  EXPECT_EQ(fuel.purchase.status, FuelStatus::success);
  EXPECT_EQ(fuel_predicted(game), 50);
  // 3000 + 40 - 1100 for the pack. The queue is empty afterwards because the purchase delivered
  // the 40.
  EXPECT_EQ(phone.coins(), 1940);
  EXPECT_EQ(coin_queue_pending_sum(game), 0);
}

TEST_F(FuelTest, ThePanelAsksEveryMinuteOnlyWhileTheTankFills) {
  constexpr int minute = 60 * frames_per_second;
  phone.sync();
  phone.game().world.spawn(Kind::fuel_obj);
  phone.step(2 * minute);
  // A full tank needs one question in two minutes. Once a battle has used some fuel, two more
  // follow in the next two.
  EXPECT_EQ(network.sent["fuel_status"].size(), 1u);
  fuel_battle_start(phone.game(), 7);
  phone.step(2 * minute);
  EXPECT_EQ(network.sent["fuel_status"].size(), 3u);
}

}  // namespace
}  // namespace parvaz
