/*
 * Checks how the menus deal with the server's answers, for the weekly prize and for the counters
 * on the mode cards. A phone runs against a test network on which a test can replace an answer or
 * change when a request or its answer arrives. Most checks wait until the traffic has settled; the
 * test of altered claim answers steps a fixed number of frames instead.
 */
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"
#include "menus/modes/mode_select.hpp"
#include "online/coin_ledger.hpp"
#include "online/weekly.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

class MenuRequestsTest : public OnlineTest {
 protected:
  // Opens the room, gives it two frames to send its requests and then lets the network settle, so
  // that a check after it sees the answers already applied.
  void visit(Room room) {
    phone.open(room);
    phone.step(2);
    phone.settle();
  }
  std::string shown(ModeCardId card, std::size_t which) {
    const auto* screen = phone.game().world.first<ModeSelect>(Kind::obj_mode_select_controller);
    return screen->card(card).statistics[which].value.logical();
  }
};

// The menu's claim races the sync and the signed claim that follows it.
class WeeklyRaceTest : public MenuRequestsTest, public testing::WithParamInterface<RequestFate> {};

TEST_P(WeeklyRaceTest, ThePrizeIsPaidOnceAndStays) {
  visit(Room::room4);
  weekly_battle_started(phone.game());  // the score counts for a battle begun ten minutes before
  phone.settle();
  network.server_utc += 600;
  weekly_submit_score(phone.game(), 900);
  phone.settle();
  // A week is 604,800 seconds, which moves the server past the week of the score. The phone's
  // clock is brought to the same time after the restart.
  network.server_utc += 7 * 24 * 3600;
  phone.restart();
  phone.game().clock.set_utc(network.server_utc);

  meddle("weekly_claim_reward", GetParam());
  visit(Room::room4);
  EXPECT_EQ(phone.coins(), 6000);
  // Entering again and syncing are the two ways a second payment could slip in, so both the phone
  // and the server must still hold 6000.
  visit(Room::room4);
  phone.sync();
  EXPECT_EQ(phone.coins(), 6000);
  EXPECT_EQ(server_coins(), 6000);
}

// The orders tried are the default one, a claim that arrives late, an answer that comes back late,
// and a claim arriving at 3 that is answered without delay.
INSTANTIATE_TEST_SUITE_P(Orders, WeeklyRaceTest,
                         testing::Values(RequestFate{}, RequestFate{.arrivals = {60}},
                                         RequestFate{.answer_delay = 60},
                                         RequestFate{.arrivals = {3}, .answer_delay = 0}));

TEST_F(MenuRequestsTest, OnlyAGrantingAnswerToTheWeeklyClaimCounts) {
  const auto claim = [this](const char* answer) {
    network.fate = [answer](const std::string& action) {
      // Other actions get an empty list of arrivals, so no sync can change the coins while a claim
      // is judged.
      if (action != "weekly_claim_reward") return RequestFate{.arrivals = {}};
      return RequestFate{.tamper = [answer](std::string& body) { body = answer; }};
    };
    phone.open(Room::room4);
    phone.step(10);
  };
  // Refused in turn: a body that is not JSON, an amount of zero, an amount in quotes, and a proper
  // amount under an error status.
  for (const char* answer :
       {"<html>", R"({"status":"ok","total_coin":0})", R"({"status":"ok","total_coin":"9"})",
        R"({"status":"error","total_coin":300})"}) {
    claim(answer);
    EXPECT_EQ(phone.coins(), 3000) << answer;
    EXPECT_FALSE(phone.game().dialogs.is_open()) << answer;
  }
  claim(R"({"status":"ok","total_coin":300})");
  // The refused answers left 3000, so the grant of 300 makes 3300. It leaves no event in the coin
  // ledger, unlike the rating reward of the main menu.
  EXPECT_EQ(phone.coins(), 3300);
  EXPECT_EQ(phone.state<Wallet>().coin2, -510);
  EXPECT_TRUE(phone.state<CoinLedger>().coin_event_queue.empty());
  EXPECT_EQ(phone.game().dialogs.shown_text(), "WEEKLY_REWARD_CLAIMED coin=300");
}

TEST_F(MenuRequestsTest, TheCardsShowWhatTheServerTellsOnceThereIsAnAccount) {
  visit(Room::room_network);
  // The main menu has not been opened yet, and the hub must not ask for medals.
  EXPECT_TRUE(network.sent["user_medal"].empty());

  visit(Room::room4);
  answer_with("base_get", R"({"status":"success","battle":{"wins":12}})");
  visit(Room::room_network);
  EXPECT_EQ(shown(ModeCardId::duel, 0), "12");

  // The 99 comes with an error status, so the card keeps the 12 from the visit before.
  answer_with("base_get", R"({"status":"error","battle":{"wins":99}})");
  visit(Room::room_network);
  EXPECT_EQ(shown(ModeCardId::duel, 0), "12");

  // Medal counts may come as text: "7" is taken, while "8x" is not a whole number and shows as 0.
  answer_with("user_medal", R"({"status":"success","CourageMedal":"7","DefenseMedal":"8x"})");
  visit(Room::room_network);
  EXPECT_EQ(shown(ModeCardId::base, 0), "7");
  EXPECT_EQ(shown(ModeCardId::base, 1), "0");
}

}  // namespace
}  // namespace parvaz
