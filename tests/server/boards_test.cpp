/*
 * Exercises what the server offers to all players: boards, the weekly challenge, gift codes,
 * messages and adverts, with the operator's functions that set them up. Operator calls write
 * straight to the database, and the server then answers from it, through signed actions or through
 * older pages that take a device in the query. Some tests use both routes in turn, as one
 * account's state must hold across them. Bots fill the boards, so expected sizes and ranks count
 * them.
 */
#include "core/older_token.hpp"
#include "server/operator.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

class ServerBoards : public ServerTest {
 protected:
  TestPlayer named(const std::string& device, const std::string& name, int score) {
    TestPlayer player = enrol(device);
    ask(player, "rename", {{"name", name}});
    ask(player, "sync", sync_fields({}, {}, score));
    return player;
  }

  std::string get(const std::string& target) { return server.get(target); }
};

// The row of `name`, or null.
json row_named(const json& rows, const std::string& name) {
  for (const json& row : rows) {
    if (row["Name"] == name) return row;
  }
  return nullptr;
}

// Only neighbours are compared, so equal scores still need successive ranks, and a list of fewer
// than two rows passes unchecked. The first rank itself isn't tested here.
void expect_ranked(const json& rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GE(rows[i - 1]["Score"], rows[i]["Score"]) << i;
    EXPECT_EQ(rows[i]["Rank"], rows[i - 1]["Rank"].get<int>() + 1) << i;
  }
}

TEST_F(ServerBoards, RankingListsTheAccountsAndTheBotsAndEndsWithTheOwnRow) {
  named("bob's phone", "Bob", 500);
  named("cyd's phone", "Cyd", 900);
  ask(anna, "sync", sync_fields({}, {}, 700));

  const json list = ask(anna, "ranking", {{"type", "Score"}})["list"];
  ASSERT_EQ(list.size(), 3 + 13 + 1);
  const json board(list.begin(), list.end() - 1);
  expect_ranked(board);
  // The strongest bot leads, flying the last jet of its list; the weakest is below Bob.
  EXPECT_EQ(list[0], (json{{"Rank", 1},
                           {"Name", "Reaper"},
                           {"Score", 12000},
                           {"DefenseMedal", 30},
                           {"CourageMedal", 20},
                           {"Guild", "-"},
                           {"AvatarID", 0},
                           {"Minutes", 20},
                           {"JetID", 13}}));
  EXPECT_LT(row_named(board, "Bob")["Rank"], row_named(board, "Ghost")["Rank"]);
  EXPECT_EQ(list.back(), row_named(board, ask(anna, "restore")["name"]));  // anna's own row
  // Cyd and 12 of the 13 bots stand above Anna's 700; Bob and Ghost come after her.
  EXPECT_EQ(list.back()["Rank"], 14);
  EXPECT_EQ(list.back()["Score"], 700);

  // The medal boards rank the bots by their medals too.
  const json defence = ask(anna, "ranking", {{"type", "DefenseMedal"}})["list"];
  EXPECT_EQ(defence[0]["Name"], "Reaper");
  EXPECT_EQ(defence[0]["DefenseMedal"], 30);
  // Reaper has 12000 on the Score board, so what a row's Score holds depends on the board asked
  // for.
  EXPECT_EQ(defence[0]["Score"], 0);

  // A board needs an account.
  EXPECT_EQ(ask({"stranger"}, "ranking", {{"type", "AirBattle"}})["message"], "invalid_token");
  EXPECT_EQ(ask(anna, "ranking", {{"type", "Nonsense"}})["message"], "bad_request");

  // The places are taken afresh once they are a few seconds old; the own row is always as it stands.
  ask(anna, "sync", sync_fields({}, {}, 950));
  // Anna's 950 shows at once in her own row, but her place above Cyd's 900 is checked only after
  // the clock has moved and the places are taken again.
  EXPECT_EQ(ask(anna, "ranking", {{"type", "Score"}})["list"].back()["Score"], 950);
  now += 10;
  const json later = ask(anna, "ranking", {{"type", "Score"}})["list"];
  EXPECT_EQ(later.back()["Rank"], row_named(later, "Cyd")["Rank"].get<int>() - 1);
}

TEST_F(ServerBoards, TheWeeklyChallengeRunsAndRanksTheWeeksScores) {
  const TestPlayer bob = named("bob's phone", "Bob", 0);
  ask(bob, "weekly_start");
  ask(anna, "weekly_start");
  now += 600;
  ask(bob, "weekly_submit", {{"score", "300"}});
  ask(anna, "weekly_submit", {{"score", "800"}});

  const json status = ask(anna, "weekly_status");
  EXPECT_EQ(status["status"], "active");
  EXPECT_LE(status["start_at"].get<std::int64_t>(), now);
  EXPECT_GT(status["end_at"].get<std::int64_t>(), now);
  EXPECT_EQ(status["end_at"].get<std::int64_t>() - status["start_at"].get<std::int64_t>(), 7 * 24 * 3600);
  EXPECT_EQ(status["rewards"][0], (json{{"rank_from", 1}, {"rank_to", 1}, {"coin_amount", 3000}}));

  const auto week = [&](std::int64_t id) {
    return ask(anna, "weekly_leaderboard", {{"challenge_id", std::to_string(id)}});
  };
  const std::int64_t id = status["challenge_id"];
  const json rows = week(id);
  ASSERT_EQ(rows.size(), 2 + 13);  // no own row
  expect_ranked(rows);
  EXPECT_EQ(row_named(rows, ask(anna, "restore")["name"])["Score"], 800);
  EXPECT_EQ(row_named(rows, "Bob")["Score"], 300);
  EXPECT_GT(row_named(rows, "Bob")["Rank"], row_named(rows, ask(anna, "restore")["name"])["Rank"]);
  // A bot scores at least its strength and under twice it, and not the same every week.
  const json ghost = row_named(rows, "Ghost");
  EXPECT_GE(ghost["Score"], 120);
  EXPECT_LT(ghost["Score"], 240);
  EXPECT_NE(row_named(week(id + 1), "Reaper")["Score"], row_named(rows, "Reaper")["Score"]);
  // No account has played in the next week, so its board is just the 13 bots.
  EXPECT_EQ(week(id + 1).size(), 13);

  // The operator's bands for this week show, and pay once the week is over.
  schedule_weekly_challenge(db, "2027-01-15", {{1, 1, 7000}, {1, 5, 10}});
  EXPECT_EQ(ask(anna, "weekly_status")["rewards"].size(), 2);
  now += 8 * 24 * 3600;
  // Rank 1 lies in both bands, 1 to 1 and 1 to 5, yet Anna gets 7000 and not 7010: a single band
  // pays. The operator's bands also replace the 3000 shown before.
  EXPECT_EQ(ask(anna, "weekly_claim")["total_coin"], 7000);
}

TEST_F(ServerBoards, AGiftCodePaysEachAccountOnceWithinItsLimits) {
  create_gift_code(db, {.code = "NOWRUZ", .coins = 2500, .uses = 1});
  create_gift_code(db, {.code = "LATER", .coins = 5, .from = "2030-01-01"});
  create_gift_code(db, {.code = "GONE", .coins = 5, .until = "2026-01-01"});

  // The space inside the typed code is ignored when it is looked up.
  const json paid = ask(anna, "gift_redeem", {{"code", "NOW RUZ"}});
  EXPECT_EQ(paid["coins"], 2500);
  EXPECT_EQ(paid["coins_added"], 2500);
  const TestPlayer bob = enrol("bob's phone");
  // For Anna's repeat both reasons hold, as the single use is gone too, and already_used wins over
  // exhausted. Bob never used the code, so he is told exhausted.
  const std::pair<std::pair<const TestPlayer*, const char*>, const char*> refusals[] = {
      {{&anna, "NOWRUZ"}, "already_used"},
      {{&bob, "NOWRUZ"}, "exhausted"},
      {{&bob, "LATER"}, "not_started"},
      {{&bob, "GONE"}, "expired"},
      {{&bob, "nothing"}, "invalid_code"}};
  for (const auto& [asked, message] : refusals) {
    EXPECT_EQ(ask(*asked.first, "gift_redeem", {{"code", asked.second}})["message"], message) << asked.second;
  }
  EXPECT_EQ(ask(bob, "sync", sync_fields({}))["coins"], 0);
}

TEST_F(ServerBoards, TheOlderGiftNamesTheCoinsWithoutPayingThem) {
  create_gift_code(db, {.code = "OLD", .coins = 400});
  // The answer is a bare number: the coins at first use, 0 for a code already used, 3 for an
  // unknown device. The first call marks the code as used although it credits nothing, which is
  // why gift_redeem refuses it below.
  EXPECT_EQ(get("/game/gift.php?Device_ID=anna%27s%20phone&GiftCode=OLD"), "400");
  EXPECT_EQ(get("/game/gift.php?Device_ID=anna%27s%20phone&GiftCode=OLD"), "0");
  EXPECT_EQ(get("/game/gift.php?Device_ID=nobody&GiftCode=OLD"), "3");
  EXPECT_EQ(ask(anna, "sync", sync_fields({}))["coins"], 0);  // the game's own coin event pays
  EXPECT_EQ(ask(anna, "gift_redeem", {{"code", "OLD"}})["message"], "already_used");
}

TEST_F(ServerBoards, TheDailyGiftIsOncePerDay) {
  const std::string device = "device_id=anna%27s%20phone";
  // The type vis only asks whether the gift is there, and off takes it. The answer 1 means that it
  // can be taken; 3 covers both a gift taken today and an unknown device.
  EXPECT_EQ(get("/game/getDailyGift.php?" + device + "&type=vis"), "1");
  EXPECT_EQ(get("/game/getDailyGift.php?" + device + "&type=off"), "ok");
  EXPECT_EQ(get("/game/getDailyGift.php?" + device + "&type=vis"), "3");
  now += 24 * 3600;
  EXPECT_EQ(get("/game/getDailyGift.php?" + device + "&type=vis"), "1");
  EXPECT_EQ(get("/game/getDailyGift.php?device_id=nobody&type=vis"), "3");
}

TEST_F(ServerBoards, MessagesReachEveryoneOrOneAccountAndAreReadOnce) {
  const std::string code = ask(anna, "restore")["account_code"];
  // With nullopt a message goes to everyone, with an account code to that account. Both carry the
  // same time, so time alone can't put the later, private one first in the list below.
  post_message(db, "خوش آمدید", "سلام", std::nullopt, now);
  post_message(db, "جایزه", "برای شما", code, now);
  const TestPlayer bob = enrol("bob's phone");

  const std::string anna_query = "?device_id=anna%27s%20phone";
  EXPECT_EQ(json::parse(get("/game/get_unread_count.php" + anna_query))["unread_count"], 2);
  const json list = json::parse(get("/game/get_messages.php" + anna_query))["messages"];
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0]["msg_type"], "private");
  EXPECT_EQ(list[1]["title"], "خوش آمدید");
  EXPECT_EQ(list[1]["is_read"], 0);
  EXPECT_EQ(ask(bob, "messages_list")["messages"].size(), 1);

  EXPECT_EQ(json::parse(server.post("/game/mark_as_read.php", "device_id=anna%27s%20phone"))["status"], 1);
  EXPECT_EQ(json::parse(get("/game/get_unread_count.php" + anna_query))["unread_count"], 0);
  // Reading is recorded per account: Anna's mark leaves Bob's message unread, and so did his own
  // listing of it.
  EXPECT_EQ(ask(bob, "messages_list")["unread"], 1);
  ask(bob, "messages_read", {{"all", "1"}});
  EXPECT_EQ(ask(bob, "messages_list")["unread"], 0);
}

TEST_F(ServerBoards, HouseAdvertsAreOfferedUntilOpened) {
  const std::string file = folder.file("advert.jpg");
  // These begin with the bytes of a JPEG file, which matters because the content is checked: the
  // same file name holding <html> throws below.
  replace_file(file, std::string{"\xFF\xD8\xFF\xE0 picture", 12});
  const std::string device = "?device_id=anna%27s%20phone";
  EXPECT_EQ(get("/game/get_ads.php" + device), "not_found");
  const std::int64_t advert = add_house_advert(db, file);
  EXPECT_EQ(get("/game/get_ads.php" + device), std::to_string(advert));
  EXPECT_EQ(get(fmt::format("/game/ads/{}.jpg", advert)), *read_file(file));
  EXPECT_EQ(get("/game/add_ads.php" + device), "ok");
  EXPECT_EQ(get("/game/get_ads.php" + device), "not_found");
  EXPECT_EQ(get("/game/get_ads.php?device_id=nobody"), "no_device");
  // The name before .jpg must be a number as a whole, so 1&n=2 isn't read as advert 1.
  EXPECT_EQ(json::parse(get("/game/ads/1&n=2.jpg"))["message"], "bad_request");

  replace_file(file, "<html>");
  EXPECT_THROW(add_house_advert(db, file), std::runtime_error);
}

TEST_F(ServerBoards, LoginAnswersTheNameAsPlainText) {
  // The answer is plain text, so the fields are posted directly instead of through ask, which
  // gives JSON.
  EXPECT_EQ(server.post("/game/api/login.php", form_encode(envelope(anna, "login"))),
            ask(anna, "restore")["name"]);
  ask(anna, "rename", {{"name", "Anna"}});
  EXPECT_EQ(server.post("/game/api/login.php", form_encode(envelope(anna, "login"))), "Anna");
  EXPECT_EQ(get("/game/vis.php?Device_ID=761"), "761");
}

TEST_F(ServerBoards, TheOlderBoardTakesOnlyATokenOfTheGamesKeys) {
  ask(anna, "sync", sync_fields({}, {}, 300));
  const std::string device = "anna%27s%20phone";
  const auto older = [&](const std::string& token, std::int64_t ts) {
    return get(
        fmt::format("/game/Ranking.php?type=Score&device_id={}&TimeStamp={}&Token={}", device, ts, token));
  };
  const std::string token = older_token(older_keys(key), "anna's phone", now);
  const json rows = json::parse(older(token, now));
  ASSERT_TRUE(rows.is_array());
  EXPECT_EQ(rows.back()["Score"], 300);
  EXPECT_EQ(rows.front()["Name"], "Reaper");  // the bots stand on the older board too
  EXPECT_EQ(json::parse(older(older_token(older_keys("stray"), "anna's phone", now), now))["message"],
            "bad_signature");
  // This token is properly made for its own time, 25 hours ago, so its age alone is refused, with
  // a message other than that for a wrong key.
  EXPECT_EQ(
      json::parse(older(older_token(older_keys(key), "anna's phone", now - 90'000), now - 90'000))["message"],
      "bad_time");
  EXPECT_EQ(json::parse(get(fmt::format("/game/Ranking.php?type=AirBattle&device_id={}&TimeStamp={}&Token={}",
                                        device, now, token)))["message"],
            "bad_request");
  // The token is well made but the device has no account, so the request passes the signature
  // check and fails on the account.
  const std::string stranger = older_token(older_keys(key), "a stranger's phone", now);
  EXPECT_EQ(json::parse(get(fmt::format(
                "/game/Ranking.php?type=Score&device_id=a%20stranger%27s%20phone&TimeStamp={}&Token={}", now,
                stranger)))["message"],
            "invalid_token");
}

TEST(ServerOperator, RefusesWhatItCannotTake) {
  // A band is written as first rank, last rank and coins; this one runs backwards, from 3 to 1.
  EXPECT_THROW(parse_prize_band("3-1:50"), std::runtime_error);
  EXPECT_EQ(parse_prize_band("4-10:200").rank_to, 10);
  EXPECT_THROW(tehran_midnight("26/12/2026"), std::runtime_error);
  // Saturday 2026-12-26 at midnight in Tehran.
  EXPECT_EQ(tehran_midnight("2026-12-26"), 1798230600);
}

}  // namespace
}  // namespace parvaz
