#include "core/base_rules.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

// A gas tank and four buildings on the editor's ground: the least base that the editor saves. Worth 1700
// coins, of level 13.
constexpr const char* least_base =
    "M_1:6400:1330:1.5:*M_5:6200:1376:1:*M_5:6000:1376:1:*M_5:5800:1376:1:*"
    "M_5:5600:1376:1:*";

class ServerBases : public ServerTest {
 protected:
  json save(const TestPlayer& player, const std::string& layout, const char* level = "10000") {
    return ask(player, "base_save", {{"city_info", layout}, {"level_city", level}});
  }
  std::int64_t coins(const TestPlayer& player) {
    return ask(player, "sync", sync_fields({}))["coins"].get<std::int64_t>();
  }
  void give_coins(const TestPlayer& player, int amount) {
    ask(player, "sync", sync_fields({coin_event(player.device.c_str(), amount)}));
  }
};

// The level is the server's sum of the pieces' weights, whatever the request says, and only a layout that
// the editor could have made is stored.
TEST_F(ServerBases, ABaseIsStoredOnlyAsTheEditorCouldMakeItAtItsOwnLevel) {
  give_coins(anna, 100'000);
  const std::string least = least_base;
  const std::pair<std::string, json> cases[] = {
      {least, 13},
      {least + "B_5:3000:900:1:*", 13},   // a balloon below the entry lane
      {least + "B_8:980:874:1:*", 13},    // where a machine gun rests on the highest ledge of a mountain
      {least + "N_1:3000:1330:1:*", 18},  // an emblem weighs 5
      {least + "T_10:0:1330:1.2:*T_10:19200:1800:-1.2:*K_7:3000:620:1:*", 13},  // the editor's edges
      {least + "B_5:3000:850:1:*", 13},                                         // at the lane's edge
      {least + "B_5:3000:849:1:*", "bad_layout"},
      {"M_1:6400:1330:1.5:*", "bad_layout"},                 // a main building, but too few main items
      {"B_3:10:1330:1:*", "bad_layout"},                     // the crafted save that paid as level 10,000
      {"T_10:300:1330:1:*T_10:400:1330:1:*", "bad_layout"},  // no main item at all
      {"B_3:10:1330:1:*B_6:300:1330:1:*B_6:600:1330:1:*B_10:900:1330:1:*B_11:1200:1330:1:*", "bad_layout"},
      {least + "M_1:7000:1330:1.5:*M_1:7400:1330:1.5:*M_1:7800:1330:1.5:*", "bad_layout"},  // four gas tanks
      {least + "B_5:1000:1000:1:*B_5:1100:1000:1:*B_5:1200:1000:1:*B_5:1300:1000:1:*B_5:1400:1000:1:*"
               "B_5:1500:1000:1:*B_5:1600:1000:1:*",
       "bad_layout"},                                                // seven balloons
      {least + "N_1:3000:1330:1:*N_2:3300:1330:1:*", "bad_layout"},  // two emblems
      {least + "B_5:3000:300:1:*", "bad_layout"},                    // a balloon where the jet comes in
      {least + "B_8:3000:700:1:*", "bad_layout"},                    // a gun falling through the lane
      {least + "T_10:-40:1330:1:*", "bad_layout"},                   // outside the room
      {least + "K_7:3000:400:1:*", "bad_layout"},                    // above what the editor shows
      {least + "T_10:3000:1900:1:*", "bad_layout"},                  // below the room
  };
  for (const auto& [layout, expected] : cases) {
    const json answer = save(anna, layout);
    if (expected.is_string()) {
      EXPECT_EQ(answer["message"], expected) << layout;
    } else {
      EXPECT_EQ(answer["base"]["level_city"], expected) << layout;
      EXPECT_EQ(ask(anna, "base_get")["base"]["city_info"], layout);
    }
  }
}

// The layout and its price go together: what the base gained is charged with it, what it lost refunded, and
// a save that comes again, as a retried one does, changes nothing.
TEST_F(ServerBases, ASaveIsChargedWithItsLayoutAndOnce) {
  ask(anna, "base_get");  // the starter base, worth 1260
  give_coins(anna, 3000);
  const json first = save(anna, least_base);
  EXPECT_EQ(first["coins"], 3000 - (1700 - 1260));
  EXPECT_EQ(save(anna, least_base)["coins"], first["coins"]);
  EXPECT_EQ(coins(anna), first["coins"]);

  const std::string smaller = std::string(least_base) + "T_10:5000:1372:1.2:*";
  EXPECT_EQ(save(anna, smaller)["coins"], 3000 - (1730 - 1260));
  EXPECT_EQ(save(anna, least_base)["coins"], first["coins"]);  // the fence refunded
  EXPECT_EQ(save(anna, "B_3:10:1330:1:*")["message"], "bad_layout");
  EXPECT_EQ(coins(anna), first["coins"]);
  EXPECT_EQ(db.number("SELECT count(*) FROM coin_events WHERE reason IN ('base_build', 'base_refund')"), 3);
}

// A device's coin event can never take the place of a save's own charge, so each save is charged.
TEST_F(ServerBases, NoDeviceEventStandsInForASavesCharge) {
  ask(anna, "base_get");
  give_coins(anna, 3000);
  EXPECT_EQ(ask(anna, "sync", sync_fields({coin_event("base:1", 0), coin_event("base:2", 0)}))["message"],
            "bad_request");
  EXPECT_EQ(save(anna, least_base)["coins"], 3000 - (1700 - 1260));
  EXPECT_EQ(coins(anna), 3000 - (1700 - 1260));
}

// Bases stored before these rules are held to them once, at the server's start: what breaks them is left
// out or moved, and what cannot be mended gives the starter base again.
TEST_F(ServerBases, StoredBasesAreKeptToTheRulesOnce) {
  const TestPlayer bob = enrol("bob's phone");
  ask(anna, "base_get");
  ask(bob, "base_get");
  const std::string balloons =
      "B_5:1000:200:1:*B_5:1100:200:1:*B_5:1200:200:1:*B_5:1300:200:1:*"
      "B_5:1400:200:1:*B_5:1500:200:1:*B_5:1600:200:1:*B_5:1700:200:1:*";
  db.run("UPDATE bases SET city_info = ?, level_city = 10000 WHERE account = (SELECT min(id) FROM accounts)",
         std::string(least_base) + balloons);
  db.run(
      "UPDATE bases SET city_info = 'B_3:10:1330:1:*', level_city = 10000 WHERE account != "
      "(SELECT min(id) FROM accounts)");
  db.run("INSERT INTO bases_to_rule SELECT account FROM bases");
  GameServer restarted{{folder.file("db"), key, [this] { return now; }, false}};

  const BaseLayout kept = read_base_layout(ask(anna, "base_get")["base"]["city_info"].get<std::string>());
  EXPECT_EQ(kept.records.size(), 5u + 6);
  for (const BaseRecord& record : kept.records) EXPECT_GE(record.at.y, base_entry_lane_bottom);
  EXPECT_EQ(db.number("SELECT level_city FROM bases WHERE account = (SELECT min(id) FROM accounts)"), 13);
  const json bobs = ask(bob, "base_get")["base"];
  EXPECT_EQ(base_worth(read_base_layout(bobs["city_info"].get<std::string>()).records).main_items, 5);
  EXPECT_EQ(bobs["level_city"], 10);  // the starter base's
  EXPECT_EQ(db.number("SELECT count(*) FROM bases_to_rule"), 0);
}

// Every bot's base is one that a player could have built.
TEST_F(ServerBases, TheBotsBasesKeepToTheRules) {
  for (SqlRows bot = db.query("SELECT city_info, level_city FROM base_bots"); bot.next();) {
    const std::vector<BaseRecord> records = read_base_layout(bot.text(0)).records;
    EXPECT_EQ(base_fault(records), BaseFault::none) << bot.text(0);
    EXPECT_EQ(base_worth(records).level, bot.number(1));
  }
}

// An attack pays what its rival's base was worth when the server started it, once for each start, whatever
// the device claims; an account that started none is paid nothing.
TEST_F(ServerBases, AnAttackIsPaidOnceForEachStartAtMostWhatTheBaseIsWorth) {
  const TestPlayer host = enrol("host's phone");
  ask(host, "base_get");
  give_coins(host, 100'000);
  save(host, least_base);  // level 13: 312 coins at three stars
  const std::int64_t base_owner = db.number("SELECT max(id) FROM accounts");
  const auto claim = [&](const TestPlayer& player, const std::string& id, int amount) {
    return ask(player, "sync",
               sync_fields({{{"id", id}, {"delta", amount}, {"reason", "battle_win_reward"}}}))["coins"];
  };

  EXPECT_EQ(claim(anna, "before", 240'000), 0);  // no attack started
  std::vector<TestPlayer> attackers;
  for (int index = 0; index < 20; ++index) {
    attackers.push_back(enrol(fmt::format("attacker {}", index), fmt::format("10.0.0.{}", index)));
    ask(attackers.back(), "battle_start", {{"opponent_id", std::to_string(base_owner)}});
  }
  now += 6;  // the intro's countdown
  for (const TestPlayer& attacker : attackers) {
    EXPECT_EQ(claim(attacker, "won", 240'000), 312);
    EXPECT_EQ(claim(attacker, "won", 240'000), 312);  // the same event again
    EXPECT_EQ(claim(attacker, "won again", 240'000), 312);
  }
  ask(anna, "battle_start", {{"opponent_id", std::to_string(base_owner)}});
  EXPECT_EQ(claim(anna, "too soon", 156), 0);
  now += 6;
  EXPECT_EQ(claim(anna, "half", 156), 156);  // two stars: half the reward
  // A lost attack is not paid; a bot's base pays by its level.
  ask(anna, "battle_start", {{"opponent_id", "-1"}});
  now += 6;
  EXPECT_EQ(ask(anna, "battle_report", {{"opponent_id", "-1"}, {"won", "0"}})["status"], "success");
  EXPECT_EQ(claim(anna, "lost", 500), 156);
  ask(anna, "battle_start", {{"opponent_id", "-1"}});
  now += 6;
  const std::int64_t bot_level = db.number("SELECT level_city FROM base_bots WHERE id = 1");
  EXPECT_EQ(claim(anna, "bot", 100'000), 156 + std::max<std::int64_t>(120, 24 * bot_level));
}

// Rewards that wait together, as after a sync that failed, are each paid in full, in whatever order the
// attacks were started.
TEST_F(ServerBases, RewardsThatCameTogetherArePaidInFull) {
  const auto reward = [&](int bot) {
    return std::max<std::int64_t>(120, 24 * db.number("SELECT level_city FROM base_bots WHERE id = ?", bot));
  };
  ASSERT_GT(reward(8), reward(1));
  const auto won = [](const char* id, std::int64_t amount) {
    return json{{"id", id}, {"delta", amount}, {"reason", "battle_win_reward"}};
  };
  const std::vector<json> orders[] = {{won("first", reward(8)), won("second", reward(1) / 2)},
                                      {won("first", reward(1) / 2), won("second", reward(8))}};
  for (const std::vector<json>& claims : orders) {
    const TestPlayer player = enrol(claims[0].dump());
    ask(player, "battle_start", {{"opponent_id", "-8"}});
    ask(player, "battle_start", {{"opponent_id", "-1"}});
    now += 600;
    EXPECT_EQ(ask(player, "sync", sync_fields(claims))["coins"], reward(8) + reward(1) / 2) << claims[0];
  }
}

}  // namespace
}  // namespace parvaz