#include "online/weekly.hpp"

#include <algorithm>

#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

void on_claim_answer(Game& game, const ApiAnswer& answer) {
  StrictReader reader;
  reader.check(answer["status"].text() == "ok");  // this action's word for success
  const bool awarded = reader.need(answer["total_coin"].whole()) > 0;
  const int coins = awarded ? reader.need(answer["coins"].whole(-largest_number)) : 0;
  if (!reader.sound()) return;

  game.state<WeeklyChallenge>().weekly_claim_done = true;
  if (awarded) coin_adopt_balance(game, coins);
}

}  // namespace

void weekly_claim_request(Game& game) {
  WeeklyChallenge& weekly = game.state<WeeklyChallenge>();
  if (weekly.weekly_claim_done || weekly.claim_request.pending() || !game.state<Account>().ready()) return;
  weekly.claim_request =
      SendApiRequest(game, "weekly_claim", {}, std::bind_front(on_claim_answer, std::ref(game)));
}

void weekly_submit_score(Game& game, double score) {
  HttpRequest& request = game.state<WeeklyChallenge>().submit_request;
  if (!(score > 0) || !game.state<Account>().ready() || !game.device.online() || request.pending()) return;
  const int whole_score = static_cast<int>(std::min<double>(score, largest_number));
  request =
      SendApiRequest(game, "weekly_submit", {{"score", std::to_string(whole_score)}},
                     [](const ApiAnswer& answer) { log_info("[weekly] submit -> {}", answer.outcome()); });
}

}  // namespace parvaz
