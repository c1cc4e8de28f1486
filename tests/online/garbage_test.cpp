/*
 * Answers the game's requests with broken or absurd bodies and checks that the balance, the stars,
 * the fuel and the sync lock come through unchanged. For a given action the test first records a
 * genuine answer from the server, then derives spoilt bodies from it and plays them back one after
 * another. The table of askers knows how to make the game send each action again, so a new request
 * is covered by adding a row. A separate test covers sync answers that claim success but lack or
 * distort a part.
 */
#include <nlohmann/json.hpp>

#include "core/progress.hpp"
#include "online/account.hpp"
#include "online/banner.hpp"
#include "online/coin_ledger.hpp"
#include "online/device_link.hpp"
#include "online/fuel.hpp"
#include "online/live_operations.hpp"
#include "online/rename.hpp"
#include "online/sync.hpp"
#include "online/weekly.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

struct Asker {
  const char* action;
  void (*ask)(Game&);
};

// GoogleTest finds this function by the argument's type and prints the action's name instead of
// the raw bytes of the struct.
void PrintTo(const Asker& asker, std::ostream* out) {
  *out << asker.action;
}

const Asker askers[] = {
    {"register",
     [](Game& game) {
       // Without a token the sync has to register again, so the request goes out on each round.
       game.state<Account>().player_auth_token.clear();
       sync_run(game);
     }},
    {"restore",
     [](Game& game) {
       sync_set_restore_pending(game, true);
       sync_run(game);
     }},
    {"sync", sync_run},
    {"link_request", sync_link_request},
    {"link_confirm",
     [](Game& game) {
       // Relies on a code already shown on this phone; the test asks for one before the first
       // round.
       const DeviceLink& link = game.state<DeviceLink>();
       sync_link_confirm(game, link.link_shown_account_code, link.link_shown_code);
     }},
    {"rename", [](Game& game) { rename_request(game, "Falcon"); }},
    {"fuel_status", fuel_refresh},
    {"fuel_buy", [](Game& game) { fuel_buy(game, "p20"); }},
    {"grants_pull", grants_pull},
    {"banner_get", banner_fetch},
    {"weekly_claim",
     [](Game& game) {
       // The claim is marked as done once it has succeeded; clearing the mark allows it to be
       // asked again.
       game.state<WeeklyChallenge>().weekly_claim_done = false;
       weekly_claim_request(game);
     }},
};

// Bodies that are nothing like an answer, and the real one with each of its values spoilt in each way.
std::vector<std::string> garbage_from(const std::string& real) {
  // Besides plain nonsense there are a number too large for a double, a genuine answer cut in
  // half, and brackets nested 100,000 deep, which a parser that recurses could not survive on a
  // small stack.
  std::vector<std::string> bodies{"",
                                  "IOException",
                                  "[]",
                                  "null",
                                  "\xFF\xFE{",
                                  R"({"status":"success"})",
                                  R"({"status":"ok","total_coin":5})",
                                  R"({"status":"success","events_applied":1,"coins":1e999})",
                                  real.substr(0, real.size() / 2),
                                  std::string(100'000, '[') + std::string(100'000, ']')};
  const json answer = json::parse(real);
  // Flattening lists the values at any depth with a pointer to each. One value at a time is
  // replaced in a fresh copy, so an answer with 5 of them gives 5 * 6 = 30 spoilt bodies on top of
  // the 10 fixed ones.
  const json leaves = answer.flatten();
  for (const auto& leaf : leaves.items()) {
    for (const json& value :
         {json(), json("../x"), json(1e300), json(-3'000'000'000), json(0.5), json::array({1})}) {
      json spoilt = answer;
      spoilt[json::json_pointer(leaf.key())] = value;
      bodies.push_back(spoilt.dump());
    }
  }
  return bodies;
}

class GarbageTest : public OnlineTest, public testing::WithParamInterface<Asker> {};

TEST_P(GarbageTest, NeverCrashesTheGameOrChangesTheBalance) {
  const auto& [action, ask] = GetParam();
  Game& game = phone.game();
  save_level_result(game, 2, {3, 1, 0});
  phone.sync();
  sync_link_request(game);
  // Gives the grant and banner requests something to return, so that their genuine answers have
  // values to spoil.
  network.db().run_script(
      "INSERT INTO grants (account, type, sfx, key, level) VALUES (1, 'weapon', 'f14', 'hdaet', 3);"
      "INSERT INTO banners (hash, ext, url) VALUES ('a', 'png', 'https://example.org/a.png')");
  phone.settle();

  std::string real;
  // Changes nothing in the body; it just keeps a copy of what the server really answered.
  meddle(action, {.tamper = [&](std::string& body) { real = body; }});
  ask(game);
  phone.settle();
  // Guards the test itself: if nothing had been recorded, the loop would spoil an empty text.
  ASSERT_NE(real.find("\"status\""), real.npos);

  for (const std::string& body : garbage_from(real)) {
    SCOPED_TRACE(body.substr(0, 300));
    answer_with(action, body);
    ask(game);
    phone.settle();
    // These stop at the first failure, because later rounds would start from a damaged state. The
    // 4 is the 3 + 1 stars saved for level 2, and 100 is a full tank.
    ASSERT_EQ(phone.coins(), 3000);
    ASSERT_EQ(coin_queue_pending_sum(game), 0);
    ASSERT_EQ(phone.state<Progress>().sub_score, 4);
    ASSERT_FALSE(phone.state<AccountSync>().sync_in_progress());
    ASSERT_EQ(fuel_predicted(game), 100);
  }

  // With ordinary answers back, both sides must still agree on 3000, so no round has left a change
  // waiting to be sent.
  network.fate = {};
  phone.sync();
  phone.sync();
  EXPECT_EQ(phone.coins(), 3000);
  EXPECT_EQ(server_coins(), 3000);
}

INSTANTIATE_TEST_SUITE_P(Actions, GarbageTest, testing::ValuesIn(askers),
                         [](const auto& test) { return test.param.action; });

TEST_F(OnlineTest, ABadSuccessAcknowledgesNothing) {
  phone.sync();
  coin_earn(phone.game(), 40, "ad_reward");
  // In turn: total_stars is missing, coins is text, the star total is out of range, and a level
  // claims 7 stars. Accepting one of them would replace 3040 by 9 and drop the queued 40 coins.
  for (const char* members :
       {R"("coins":9)", R"("coins":"9","total_stars":0)", R"("coins":9,"total_stars":9999)",
        R"("coins":9,"total_stars":0,"levels":[{"n":1,"esy":7,"hard":0,"vhard":0}])"}) {
    answer_with("sync", std::string(R"({"status":"success",)") + members + '}');
    phone.sync();
    EXPECT_EQ(coin_queue_pending_sum(phone.game()), 40) << members;
    EXPECT_EQ(phone.coins(), 3040) << members;
  }

  // What is optional is passed over, and so are levels that we do not have.
  answer_with("sync",
              R"({"status":"success","coins":9,"total_stars":0,"score":"7","levels":[{"n":0},{"n":78}]})");
  phone.sync();
  // Here the required members are sound, so the server's 9 replaces the 3040.
  EXPECT_EQ(phone.coins(), 9);
}

}  // namespace
}  // namespace parvaz
