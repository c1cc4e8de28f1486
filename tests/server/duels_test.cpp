#include <set>

#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

using ServerDuels = ServerTest;

constexpr std::int64_t first_bot_id = 1'000'000'000;

TEST_F(ServerDuels, ALonePlayerMeetsABotAndNeverHimself) {
  std::set<std::int64_t> bots;
  for (int search = 0; search < 40; ++search) {
    const json opponent = ask(anna, "battle_find").at("opponent");
    const std::int64_t id = opponent.at("id");
    EXPECT_GT(id, first_bot_id);
    EXPECT_FALSE(opponent.at("name").get<std::string>().empty());
    EXPECT_GE(opponent.at("jet_id"), 0);
    EXPECT_LE(opponent.at("jet_id"), 13);
    bots.insert(id);
  }
  EXPECT_GT(bots.size(), 3u);  // of every strength, not one

  // A named player is found instead, and he in turn finds the first.
  const TestPlayer bob = enrol("bob's phone");
  ask(bob, "rename", {{"name", "Bob"}});
  ask(anna, "rename", {{"name", "Anna"}});
  EXPECT_EQ(ask(anna, "battle_find")["opponent"]["name"], "Bob");
  EXPECT_EQ(ask(bob, "battle_find")["opponent"]["name"], "Anna");
}

// A duel's result counts once for each duel that the server started, and only within the battle's time.
TEST_F(ServerDuels, AReportCountsTheResultOfADuelThatWasStarted) {
  const auto start = [&] { ask(anna, "battle_start", {{"opponent_id", "1000000003"}}); };
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");
  start();
  const json won = ask(anna, "duel_report", {{"won", "1"}});
  EXPECT_EQ(won["battle"], (json{{"air_score", 10}, {"wins", 1}, {"losses", 0}}));
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");
  start();
  const json lost = ask(anna, "duel_report", {{"won", "0"}});
  EXPECT_EQ(lost["battle"], (json{{"air_score", 5}, {"wins", 1}, {"losses", 1}}));
  start();
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "yes"}})["message"], "bad_request");
  now += 45 * 60;  // a duel's clock ends nothing, and its jets land to refuel
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["battle"]["wins"], 2);
  start();
  now += 8 * 86'400;
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");

  // An attack on a player's base is no duel.
  const TestPlayer bob = enrol("bob's phone");
  ask(bob, "base_get");
  ask(anna, "battle_start", {{"opponent_id", std::to_string(db.number("SELECT max(id) FROM accounts"))}});
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");

  // A report naming another rival finds no battle; one naming the rival started counts, once.
  start();
  now += 6;
  EXPECT_EQ(ask(anna, "battle_report", {{"opponent_id", "1000000004"}, {"won", "1"}})["message"],
            "no_battle");
  const json base_lost = ask(anna, "battle_report", {{"opponent_id", "1000000003"}, {"won", "0"}});
  EXPECT_EQ(base_lost["score_delta"], -5);
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");
  EXPECT_EQ(ask(anna, "base_get")["battle"]["wins"], 2);
}

}  // namespace
}  // namespace parvaz
