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

// A report counts only against an attack that the server started for that account and that rival, once,
// within the battle's time; it names a rival that exists, and never the reporter.
TEST_F(Rivals, AnAttackCountsOnceWhenTheServerStartedIt) {
  const TestPlayer bob = enrol("bob's phone");
  ask(bob, "base_get");
  const std::string bobs_id = std::to_string(db.number("SELECT max(id) FROM accounts"));
  const auto start = [&](const std::string& rival) {
    const json status = ask(anna, "battle_start", {{"opponent_id", rival}})["status"];
    now += 6;  // the intro's countdown
    return status;
  };
  const auto report = [&](const std::string& rival, const char* won = "1") {
    const json answer = ask(anna, "battle_report", {{"opponent_id", rival}, {"won", won}});
    return answer["status"] == "success" ? json(answer["score_delta"]) : answer["message"];
  };
  EXPECT_EQ(report("-3"), "no_battle");
  EXPECT_EQ(start("-3"), "success");
  EXPECT_EQ(report("-2"), "no_battle");  // another rival
  EXPECT_EQ(report("-3", "7"), "bad_request");
  EXPECT_EQ(report("x"), "bad_request");
  EXPECT_EQ(report("-3"), 10);
  EXPECT_EQ(report("-3"), "no_battle");  // once
  start("-3");
  now += 45 * 60;  // held while the game was away
  EXPECT_EQ(report("-3"), 10);
  start("-3");
  now += 8 * 86'400;
  EXPECT_EQ(report("-3"), "no_battle");  // past the time that battles are kept
  EXPECT_EQ(ask(anna, "user_medal")["CourageMedal"], 2);
  EXPECT_EQ(ask(anna, "base_get")["battle"]["wins"], 2);

  // Reports that name no account, or the reporter, find no battle to count against.
  for (const std::string& rival : {std::string("0"), std::string("77"), std::string("-99"),
                                   std::to_string(db.number("SELECT min(id) FROM accounts"))}) {
    EXPECT_EQ(start(rival), "success") << rival;  // the fuel is spent all the same
    EXPECT_EQ(report(rival), "no_battle") << rival;
  }
  // A loss is the defender's medal, once.
  start(bobs_id);
  EXPECT_EQ(report(bobs_id, "0"), -5);
  EXPECT_EQ(report(bobs_id, "0"), "no_battle");
  EXPECT_EQ(ask(bob, "user_medal")["DefenseMedal"], 1);
}

TEST_F(Rivals, TheOlderSearchAnswersUnsigned) {
  const json random =
      json::parse(server.get("/game/anime.php?type=0&LevelCity=3&Device_ID=anna%27s%20phone"));
  EXPECT_LT(random["UserId"].get<std::int64_t>(), 0);
  // The older attack sends no battle start: its search opens the battle that it reports.
  const std::string found = std::to_string(random["UserId"].get<std::int64_t>());
  now += 6;
  EXPECT_EQ(ask(anna, "battle_report", {{"opponent_id", found}, {"won", "1"}})["score_delta"], 10);
  const json named = json::parse(server.get("/game/frind.php?name=%D8%B3%DB%8C%D9%85%D8%B1%D8%BA"));
  EXPECT_EQ(named["UserId"], -8);
  EXPECT_EQ(json::parse(server.get("/game/frind.php?name="))["name"], "");
}

// The older search costs nothing, so it holds one battle open, against the rival last found, and that battle
// is no sooner won than an attack's intro allows: searches heaped up pay and count once, and a search and
// its report in a loop count no faster than attacks can be flown.
TEST_F(Rivals, TheOlderSearchOpensOneBattleAtATime) {
  const TestPlayer bob = enrol("bob's phone");
  ask(bob, "base_get");  // the starter base, of level 10
  const std::string bobs_id = std::to_string(db.number("SELECT max(id) FROM accounts"));
  const auto revenge = [&](const std::string& target) {
    ask(anna, "anime", {{"type", "1"}, {"level_city", "3"}, {"target", target}});
  };
  const auto report = [&](const std::string& rival) {
    const json answer = ask(anna, "battle_report", {{"opponent_id", rival}, {"won", "1"}});
    return answer["status"] == "success" ? json(answer["score_delta"]) : answer["message"];
  };
  int claims = 0;
  const auto claim = [&] {
    const std::int64_t before =
        db.number("SELECT coins FROM accounts WHERE id = (SELECT min(id) FROM accounts)");
    const json event = {
        {"id", fmt::format("won {}", ++claims)}, {"delta", 100'000}, {"reason", "battle_win_reward"}};
    return ask(anna, "sync", sync_fields({event}))["coins"].get<std::int64_t>() - before;
  };

  for (int search = 0; search < 5; ++search) revenge(bobs_id);
  EXPECT_EQ(report(bobs_id), "no_battle");  // at once: no attack is won so soon
  EXPECT_EQ(claim(), 0);
  now += 6;
  EXPECT_EQ(report(bobs_id), 10);
  EXPECT_EQ(claim(), 240);
  EXPECT_EQ(report(bobs_id), "no_battle");
  EXPECT_EQ(claim(), 0);

  // An honest player who searches again attacks the rival found last; a battle start's battle stays open.
  ask(anna, "battle_start", {{"opponent_id", bobs_id}});
  revenge(bobs_id);
  revenge("-3");
  now += 6;
  EXPECT_EQ(report("-3"), 10);
  EXPECT_EQ(report(bobs_id), 10);  // the one that the battle start opened
  EXPECT_EQ(report(bobs_id), "no_battle");
  EXPECT_EQ(ask(anna, "user_medal")["CourageMedal"], 3);
  EXPECT_EQ(db.number("SELECT losses FROM bases WHERE account = ?", std::stoll(bobs_id)), 2);
}

}  // namespace
}  // namespace parvaz
