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
  now += 31 * 60;
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");

  // A report naming another rival finds no battle; one naming the rival started counts, once.
  start();
  EXPECT_EQ(ask(anna, "battle_report", {{"opponent_id", "1000000004"}, {"won", "1"}})["message"],
            "no_battle");
  const json base_lost = ask(anna, "battle_report", {{"opponent_id", "1000000003"}, {"won", "0"}});
  EXPECT_EQ(base_lost["score_delta"], -5);
  EXPECT_EQ(ask(anna, "duel_report", {{"won", "1"}})["message"], "no_battle");
  EXPECT_EQ(ask(anna, "base_get")["battle"]["wins"], 1);
}

}  // namespace
}  // namespace parvaz
