#include "core/base_layout.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

using Rivals = ServerTest;

TEST_F(Rivals, ALonePlayerFindsBotsOfEveryStrengthAndNeverItself) {
  ask(anna, "base_get");  // her starter base, which she must never be offered
  std::set<std::int64_t> levels;
  for (const int own_level : {1, 10, 25, 40, 55, 70}) {
    db.run("UPDATE bases SET level_city = ?", own_level);  // rivals are found near her own base's level
    const json rival = ask(anna, "find_rival");
    ASSERT_EQ(rival["status"], "success");
    EXPECT_LT(rival["UserId"].get<std::int64_t>(), 0);
    EXPECT_EQ(rival["Reward"].get<int>() % 6, 0);
    const BaseLayout layout = read_base_layout(rival["CityInfo"].get<std::string>());
    EXPECT_EQ(layout.skipped, 0);
    EXPECT_GT(layout.records.size(), 5U);
    levels.insert(rival["LevelCity"].get<std::int64_t>());
  }
  EXPECT_GE(levels.size(), 4U);
}

TEST_F(Rivals, PlayersAreFoundByNameWithARankFromTheirStars) {
  const TestPlayer bob = enrol("bob's phone");
  ask(bob, "rename", {{"name", "Bob"}});
  ask(bob, "base_get");
  ask(bob, "sync",
      {{"coin_events", "[]"},
       {"levels", json::array({{{"n", 1}, {"esy", 3}, {"hard", 3}, {"vhard", 3}},
                               {{"n", 2}, {"esy", 3}, {"hard", 3}, {"vhard", 3}},
                               {{"n", 3}, {"esy", 3}, {"hard", 3}, {"vhard", 3}}})
                      .dump()},
       {"profile", json{{"avatar_id", 4}, {"jet_id", 2}, {"minutes", 3}, {"score", 0}}.dump()}});
  const json found = ask(anna, "friend_find", {{"name", "bob"}});
  EXPECT_EQ(found["name"], "Bob");
  EXPECT_EQ(found["Level"], 27 * 28 / 693);
  EXPECT_EQ(found["AvatarID"], 4);
  EXPECT_EQ(ask(bob, "friend_find", {{"name", "Bob"}})["name"], "");  // not oneself
  EXPECT_EQ(ask(anna, "friend_find", {{"name", "nobody"}})["name"], "");
  EXPECT_EQ(ask(anna, "friend_find", {{"name", "سیمرغ"}})["UserId"], -8);
  EXPECT_EQ(ask(bob, "player_info")["Level"], 1);
}

TEST_F(Rivals, AWonAttackRaisesCourageEachTimeItIsReported) {
  const json first = ask(anna, "battle_report", {{"opponent_id", "-3"}, {"won", "1"}});
  EXPECT_EQ(first["status"], "success");
  EXPECT_EQ(first["score_delta"], 10);
  ask(anna, "battle_report", {{"opponent_id", "-3"}, {"won", "1"}});
  EXPECT_EQ(ask(anna, "user_medal")["CourageMedal"], 2);
  EXPECT_EQ(ask(anna, "base_get")["battle"]["wins"], 2);
  EXPECT_EQ(ask(anna, "battle_report", {{"opponent_id", "x"}, {"won", "1"}})["message"], "bad_request");
  EXPECT_EQ(ask(anna, "battle_report", {{"opponent_id", "-3"}, {"won", "7"}})["message"], "bad_request");
}

TEST_F(Rivals, TheOlderSearchAnswersUnsigned) {
  const json random =
      json::parse(server.get("/game/anime.php?type=0&LevelCity=3&Device_ID=anna%27s%20phone"));
  EXPECT_LT(random["UserId"].get<std::int64_t>(), 0);
  const json named = json::parse(server.get("/game/frind.php?name=%D8%B3%DB%8C%D9%85%D8%B1%D8%BA"));
  EXPECT_EQ(named["UserId"], -8);
  EXPECT_EQ(json::parse(server.get("/game/frind.php?name="))["name"], "");
}

}  // namespace
}  // namespace parvaz
