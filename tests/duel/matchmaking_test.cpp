/*
 * Pins the numbers behind a duel and the handling of its opponent. Power, win chance, costs and
 * rewards are plain calculations checked at their edges. Opponents are generated from a seeded
 * Random and may then take on the identity of a server player, read from JSON that can be
 * malformed. The VictoryReward tests use a whole game, since payment moves coins between
 * DuelRecords and the Wallet.
 */
#include "duel/matchmaking.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/wallet.hpp"
#include "engine/random.hpp"
#include "online/battle_records.hpp"
#include "online/json_view.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

TEST(Matchmaking, PowersStarsAndPrices) {
  EXPECT_EQ(vs_calc_power(0, 0), 0);
  EXPECT_EQ(vs_calc_power(13, 13), 3000);
  EXPECT_EQ(vs_calc_power(7, 5), 1386);
  EXPECT_EQ(vs_calc_power(6, 5), 1269);
  const int stars[]{1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5};
  for (int id = 0; id < 14; ++id) EXPECT_EQ(vs_star_rating_for_aircraft(id), stars[id]) << id;
  EXPECT_EQ(vs_calc_wingman_cost(62'000), 50);
  EXPECT_EQ(vs_calc_wingman_cost(75'000), 100);
  EXPECT_EQ(vs_calc_total_cost(300, 200), 500);
  // 300 + 250 would be 550; the total stops at 500.
  EXPECT_EQ(vs_calc_total_cost(300, 250), 500);
  // Three attempts are free, then each costs 50 more until the price stays at 150.
  const int search_costs[]{0, 0, 0, 50, 100, 150, 150};
  for (int attempt = 1; attempt <= 7; ++attempt)
    EXPECT_EQ(vs_get_search_cost(attempt), search_costs[attempt - 1]);
}

TEST(Matchmaking, WinChance) {
  const struct {
    double my, opponent;
    int my_wingmen, opponent_wingmen, chance;
  } cases[]{
      {0, 0, 2, 0, 74}, {3000, 0, 0, 2, 76}, {1000, 2000, 2, 0, 44}, {0, 500, 1, 1, 1}, {500, 0, 0, 0, 99}};
  for (const auto& c : cases) {
    EXPECT_EQ(vs_calc_win_chance(c.my, c.opponent, c.my_wingmen, c.opponent_wingmen), c.chance) << c.my;
  }
}

TEST(Matchmaking, RewardBands) {
  const struct {
    int chance, cost, reward;
  } cases[]{{12, 300, 800}, {13, 300, 750}, {62, 450, 700}, {63, 300, 650}, {87, 300, 650},
            {88, 300, 600}, {88, 500, 650}, {99, 500, 650}, {1, 500, 800}};
  for (const auto& c : cases)
    EXPECT_EQ(vs_calc_reward(c.cost, c.chance), c.reward) << c.chance << " " << c.cost;
}

TEST(Matchmaking, OpponentsAreGeneratedAroundTheLevelHint) {
  Random random{7};
  for (int round = 0; round < 200; ++round) {
    for (const auto& [level, low, high, wingmen_low, wingmen_high, difficulty] :
         {std::tuple{0, 0, 3, 0, 2, 1}, {4, 3, 7, 2, 6, 2}, {13, 12, 13, 11, 13, 4}}) {
      const Opponent opponent = vs_generate_opponent(random, level);
      EXPECT_GE(opponent.aircraft_id, low);
      EXPECT_LE(opponent.aircraft_id, high);
      EXPECT_EQ(opponent.difficulty, difficulty);
      EXPECT_LE(opponent.wingmen.size(), 2u);
      double wingmen_power = 0;
      for (const OpponentWingman& wingman : opponent.wingmen) {
        EXPECT_GE(wingman.aircraft_id, wingmen_low);
        EXPECT_LE(wingman.aircraft_id, wingmen_high);
        wingmen_power += wingman.power;
      }
      // Wingmen count half. A power of 1000 with wingmen of 300 and 500 totals 1400, and the
      // reward is 200 + 840 = 1040, before the cap that applies on payment.
      EXPECT_EQ(opponent.total_power, std::lround(opponent.power + 0.5 * wingmen_power));
      EXPECT_EQ(opponent.reward_coins, std::lround(200 + 0.6 * opponent.total_power));
    }
  }
}

TEST(Matchmaking, AServerPlayerLendsOnlyHisIdentity) {
  Random random{3};
  Opponent opponent = vs_generate_opponent(random, 5);
  // Copied first, because the server's data is written into opponent itself.
  const Opponent generated = opponent;
  vs_apply_server_opponent(
      opponent, {.id = 42, .name = "Bob", .avatar_id = 3, .wins = 7, .air_score = 900, .jet_id = 99});
  EXPECT_EQ(opponent.server_id, 42);
  EXPECT_EQ(opponent.name, "Bob");
  EXPECT_EQ(opponent.wins, 7);
  EXPECT_EQ(opponent.score, 900);
  EXPECT_EQ(opponent.aircraft_id, generated.aircraft_id);  // no such jet
  EXPECT_EQ(opponent.total_power, generated.total_power);
  EXPECT_EQ(opponent.reward_coins, generated.reward_coins);
}

TEST(Matchmaking, MistypedOpponentsAreNoOpponents) {
  const auto read = [](std::string_view text) {
    const nlohmann::json parsed = parse_json(text);
    return read_battle_opponent(JsonView{parsed});
  };
  EXPECT_TRUE(read(R"({"id": 5, "name": "Bob", "jet_id": 3})"));
  // Without a name he is met all the same, under the call sign made for him.
  const std::optional<BattleOpponent> nameless = read(R"({"id": 5})");
  ASSERT_TRUE(nameless);
  Random random{3};
  Opponent opponent = vs_generate_opponent(random, 5);
  const std::string call_sign = opponent.name;
  vs_apply_server_opponent(opponent, *nameless);
  EXPECT_EQ(opponent.server_id, 5);
  EXPECT_EQ(opponent.name, call_sign);
  // A name may be absent, but a field of the wrong type refuses the whole record, even one as
  // minor as wins. An id of 0 is refused too.
  for (const char* bad :
       {R"({"id": "5", "name": "Bob"})", R"({"id": 0, "name": "Bob"})",
        R"({"id": 5, "name": "Bob", "wins": "many"})", R"({"id": 5, "name": 7})", "[1]", "not json"}) {
    EXPECT_FALSE(read(bad)) << bad;
  }
}

class VictoryReward : public GameTest {};

TEST_F(VictoryReward, IsPaidOnceAndNeverAboveTheCap) {
  DuelRecords& records = game.state<DuelRecords>();
  const int coins = game.state<Wallet>().coin1;
  EXPECT_EQ(vs_grant_victory_reward(game), 0);  // no opponent
  records.vs_opponent = Opponent{.reward_coins = 950};
  EXPECT_EQ(vs_grant_victory_reward(game), 800);
  // The opponent is still there, but his reward has been paid, so a second call adds nothing.
  EXPECT_EQ(vs_grant_victory_reward(game), 0);
  EXPECT_EQ(game.state<Wallet>().coin1, coins + 800);
}

// No record carries a refund, so a lost duel pays nothing back; a record that had one would be paid it.
TEST_F(VictoryReward, ADefeatRefundsOnlyWhatTheRecordHolds) {
  DuelRecords& records = game.state<DuelRecords>();
  const int coins = game.state<Wallet>().coin1;
  EXPECT_EQ(vs_grant_defeat_refund(game), 0);
  records.vs_opponent = vs_generate_opponent(game.random, 4);
  EXPECT_EQ(vs_grant_defeat_refund(game), 0);
  records.vs_opponent->defeat_refund = 120;
  EXPECT_EQ(vs_grant_defeat_refund(game), 120);
  EXPECT_EQ(game.state<Wallet>().coin1, coins + 120);
}

TEST_F(VictoryReward, ARerollIsPaidForOrRefusedWithTheNotice) {
  DuelRecords& records = game.state<DuelRecords>();
  game.state<Wallet>().coin1 = 150;
  records.vs_opponent.reset();
  ASSERT_TRUE(vs_reroll_opponent(game, 100, 13));
  ASSERT_TRUE(records.vs_opponent);
  EXPECT_GE(records.vs_opponent->aircraft_id, 12);
  EXPECT_EQ(game.state<Wallet>().coin1, 50);
  // Marks this opponent, so that a refused reroll which replaced him all the same would show.
  records.vs_opponent->name = "kept";
  // Only 50 coins are left for a price of 100: neither the coins nor the opponent may change.
  EXPECT_FALSE(vs_reroll_opponent(game, 100, 13));
  EXPECT_EQ(records.vs_opponent->name, "kept");
  EXPECT_EQ(game.state<Wallet>().coin1, 50);
  EXPECT_EQ(world.count(Kind::masage_coin), 1);
  EXPECT_FALSE(vs_reroll_opponent(game, 100, 13));
  EXPECT_EQ(world.count(Kind::masage_coin), 1);  // one notice at a time
}

}  // namespace
}  // namespace parvaz
