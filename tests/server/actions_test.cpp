/*
 * Checks the rules that the server keeps whatever a device sends it: balances, tokens, names, link
 * codes, fuel and weekly scores. Requests in a test run in order on one database, so each
 * expectation builds on what earlier requests left. Tests move time by adding seconds to the
 * fixture's clock. A refusal is known by its message, and a missing message compares equal to
 * null.
 */
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

using ServerActions = ServerTest;

constexpr int week = 7 * 24 * 3600;

json level(int n, int esy, int hard) {
  return {{"n", n}, {"esy", esy}, {"hard", hard}, {"vhard", 0}};
}

// An event counts by its id within one account, so the repeats add nothing: 500 - 200 + 7 = 307.
// Bob's legacy_import still counts, being another account's. Each difficulty keeps its own
// maximum, 3 and 2, which makes 5 stars.
TEST_F(ServerActions, EventsCountOncePerAccountAndResultsMergeByMaximum) {
  ask(anna, "sync",
      sync_fields({coin_event("a", 500), coin_event("legacy_import", -200)}, {level(2, 3, 1)}, 900));
  const json answer =
      ask(anna, "sync",
          sync_fields({coin_event("legacy_import", -200), coin_event("b", 7), coin_event("b", 7)},
                      {level(2, 1, 2)}, 40));
  EXPECT_EQ(answer["coins"], 307);
  EXPECT_EQ(answer["levels"], json::array({level(2, 3, 2)}));
  EXPECT_EQ(answer["total_stars"], 5);
  EXPECT_EQ(answer["score"], 900);
  EXPECT_EQ(ask(enrol("bob's phone"), "sync", sync_fields({coin_event("legacy_import", 30)}))["coins"], 30);
}

TEST_F(ServerActions, ThereIsSomethingToRestoreOnlyAfterASync) {
  const json first = ask(anna, "register");
  EXPECT_EQ(first["restored"], false);
  ask(anna, "sync", sync_fields({}));  // the answer above was lost, so with the old token
  const json second = ask(anna, "register");
  EXPECT_EQ(second["restored"], true);
  EXPECT_EQ(second["account_code"], first["account_code"]);

  // By now the second register's token works and the fixture's is refused, though the fixture's
  // still served for the requests above.
  EXPECT_EQ(ask({anna.device, second["auth_token"]}, "restore")["status"], "success");
  EXPECT_EQ(ask(anna, "restore")["message"], "invalid_token");
}

TEST_F(ServerActions, UpdateNeverSetsCoinsOrTheName) {
  // Only four fields change in the answer kept from before, so the comparison also shows that the
  // sent stars had no effect.
  json expected = ask(anna, "restore");
  ask(anna, "update",
      {{"coins", "99"},
       {"name", "0"},
       {"stars", "9"},
       {"jet_id", "4"},
       {"avatar_id", "5"},
       {"score", "6"},
       {"minutes", "7"}});
  expected.update({{"jet_id", 4}, {"avatar_id", 5}, {"score", 6}, {"minutes", 7}});
  EXPECT_EQ(ask(anna, "restore"), expected);
}

TEST_F(ServerActions, NamesFollowTheRules) {
  ask(enrol("bob's phone"), "rename", {{"name", "Bob"}});
  // Null stands for success. Bob must hold his name first, so that bOB meets it despite the
  // different case. The long name has 21 characters, and the byte C1 never occurs in valid UTF-8.
  const std::pair<const char*, json> cases[] = {
      {"ع", "too_short"},           {"123456789012345678901", "too_long"},
      {"a'b", "bad_chars"},         {"ab\xC1\x81", "bad_chars"},
      {"Bob ", "invalid_name"},     {"bOB", "name_taken"},
      {"عقاب تیزپرواز ۱۲", nullptr}};
  for (const auto& [name, message] : cases)
    EXPECT_EQ(ask(anna, "rename", {{"name", name}})["message"], message) << name;
}

// Guesses close the guessing device and address (see limits_test.cpp).
TEST_F(ServerActions, ALinkCodeServesOneDeviceForTenMinutesAndCannotBeGuessed) {
  json codes = ask(anna, "link_request");
  const auto confirm = [&](const std::string& device, const std::string& code) {
    return ask({device}, "link_confirm",
               {{"account_code", codes["account_code"]}, {"link_code", code}})["message"];
  };
  EXPECT_EQ(confirm("tablet", codes["link_code"]), nullptr);
  EXPECT_EQ(confirm("tablet", codes["link_code"]), nullptr);
  EXPECT_EQ(confirm("thief", codes["link_code"]), "invalid_code");
  now += 600;
  EXPECT_EQ(confirm("tablet", codes["link_code"]), "invalid_code");

  now += 600;
  codes = ask(anna, "link_request");
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(confirm("stranger", "x"), "invalid_code");
  // Even the right code is refused, so the limit is checked before the code. The guesses leave the
  // code usable by another device.
  EXPECT_EQ(confirm("stranger", codes["link_code"]), "too_many_attempts");
  EXPECT_EQ(confirm("new phone", codes["link_code"]), nullptr);
}

TEST_F(ServerActions, FuelIsSpentRefilledAndBoughtOnce) {
  const auto start_battle = [&] { return ask(anna, "battle_start", {{"opponent_id", "2"}}); };
  const auto buy = [&](const char* pack, const char* purchase, const std::vector<json>& events = {}) {
    return ask(anna, "fuel_buy",
               {{"pack_id", pack}, {"purchase_id", purchase}, {"coin_events", json(events).dump()}});
  };
  // The refusal still books the coin event sent along: p50 later leaves 100 of these 1200 coins,
  // so it costs 1100.
  EXPECT_EQ(buy("p20", "1", {coin_event("a", 1200)})["message"], "fuel_full");
  start_battle();
  EXPECT_EQ(buy("p20", "2")["message"], "over_max");
  for (int battle = 0; battle < 9; ++battle) EXPECT_EQ(start_battle()["status"], "success");
  // The numbers below fit an empty tank that gains a unit each 180 seconds: 400 = 2 * 180 + 40,
  // with 140 seconds to the next.
  now += 400;
  json refused = start_battle();
  EXPECT_EQ(refused["message"], "no_fuel");
  EXPECT_EQ(refused["fuel"]["amount"], 2);
  EXPECT_EQ(refused["fuel"]["next_in"], 140);

  EXPECT_EQ(buy("full", "3")["message"], "no_coins");
  buy("p50", "4");
  // The same purchase_id again is neither charged nor filled twice: 2 + 50 = 52.
  json repeated = buy("p50", "4");
  EXPECT_EQ(repeated["coins"], 100);
  EXPECT_EQ(repeated["fuel"]["amount"], 52);
}

TEST_F(ServerActions, TheWeeklyPrizeIsPaidOnceWhicheverClaimComesFirst) {
  const TestPlayer bob = enrol("bob's phone");
  const auto older_claim = [&](const TestPlayer& player) {
    return json::parse(
        server.get("/game/weekly_claim_reward.php?device_id=" + url_encode(player.device)))["total_coin"];
  };
  const auto submit = [&](const TestPlayer& player, const char* score) {
    ask(player, "weekly_start");
    now += 600;
    ask(player, "weekly_submit", {{"score", score}});
  };
  submit(anna, "900");
  submit(anna, "100");
  submit(bob, "500");
  EXPECT_EQ(ask(anna, "weekly_claim")["total_coin"], 0);

  now += week;
  EXPECT_EQ(ask(anna, "weekly_claim"), (json{{"status", "ok"}, {"total_coin", 3000}, {"coins", 3000}}));
  // Both claims share one record of payment: the second pays 0, while coins still shows what the
  // first credited.
  EXPECT_EQ(older_claim(anna), 0);
  EXPECT_EQ(older_claim(bob), 2000);
  EXPECT_EQ(ask(bob, "weekly_claim"), (json{{"status", "ok"}, {"total_coin", 0}, {"coins", 2000}}));
  EXPECT_EQ(older_claim({"a stranger"}), 0);
}

// A weekly score counts for the endless battle that the account began last, once, and no higher than the
// time since its start allows: a ground unit each 45 frames and a fighter each 140 at most, at 20 a kill.
TEST_F(ServerActions, AWeeklyScoreCountsOnlyWhatItsBattlesTimeAllows) {
  const auto best = [&] { return db.number("SELECT max(score) FROM weekly_scores"); };
  EXPECT_EQ(ask(anna, "weekly_submit", {{"score", "2000000000"}})["message"], "no_battle");
  ask(anna, "weekly_start");
  EXPECT_EQ(ask(anna, "weekly_submit", {{"score", "2000000000"}})["score"], 2 * 20);  // at once
  EXPECT_EQ(ask(anna, "weekly_submit", {{"score", "30"}})["message"], "no_battle");   // once
  ask(anna, "weekly_start");
  // At 60 frames a second this is 5400 frames: 5400 / 45 = 120 and 5400 / 140 = 38, rounded down.
  // The 2 is allowed with no time passed.
  now += 90;
  EXPECT_EQ(ask(anna, "weekly_submit", {{"score", "2000000000"}})["score"], (2 + 120 + 38) * 20);
  ask(anna, "weekly_start");
  now += 3600;
  EXPECT_EQ(ask(anna, "weekly_submit", {{"score", "4000"}})["score"], 4000);  // an honest hour's
  EXPECT_EQ(best(), 4000);
}

TEST_F(ServerActions, TheMenusGetMedalsAndWins) {
  // An UPDATE creates no row, so Anna's base must exist before the first request of this test.
  db.run("UPDATE bases SET courage_medal = 4, defense_medal = 5, wins = 6");
  EXPECT_EQ(ask(anna, "user_medal"), (json{{"status", "success"}, {"CourageMedal", 4}, {"DefenseMedal", 5}}));
  json own = ask(anna, "base_get");
  EXPECT_EQ(own["battle"]["wins"], 6);
  EXPECT_EQ(own["mine"], true);
  EXPECT_EQ(ask(anna, "base_get", {{"target", "99"}})["message"], "not_found");
}

}  // namespace
}  // namespace parvaz
