#include "online/weekly.hpp"

#include <algorithm>
#include <utility>

#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

// The claim does not carry the coin queue, so a sync or a purchase may cross it. If one has brought a balance
// since the claim went out, or is still open, either balance may be the older, and the queue may hold events
// that the claim's balance counts already: a fresh sync settles it. A purchase holds the lock until its own
// answer, and the next tick syncs after it.
void on_claim_answer(Game& game, const ApiAnswer& answer, int balances_before) {
  StrictReader reader;
  reader.check(answer["status"].text() == "ok");  // this action's word for success
  const bool awarded = reader.need(answer["total_coin"].whole()) > 0;
  const int coins = awarded ? reader.need(answer["coins"].whole(-largest_number)) : 0;
  if (!reader.sound()) return;

  game.state<WeeklyChallenge>().weekly_claim_done = true;
  if (!awarded) return;
  const bool crossed = game.state<AccountSync>().sync_in_progress() ||
                       game.state<CoinLedger>().balances_adopted != balances_before;
  if (crossed) return sync_afresh(game);
  coin_adopt_balance(game, coins);
}

}  // namespace

void weekly_claim_request(Game& game) {
  WeeklyChallenge& weekly = game.state<WeeklyChallenge>();
  if (weekly.weekly_claim_done || weekly.claim_request.pending() || !game.state<Account>().ready()) return;
  weekly.claim_request =
      SendApiRequest(game, "weekly_claim", {},
                     [&game, balances_before = game.state<CoinLedger>().balances_adopted](
                         const ApiAnswer& answer) { on_claim_answer(game, answer, balances_before); });
}

void weekly_battle_started(Game& game) {
  if (!game.state<Account>().ready() || !game.device.online()) return;
  WeeklyChallenge& weekly = game.state<WeeklyChallenge>();
  // The server counts a score for the battle last begun, so a score still on its way goes first.
  if (weekly.submit_request.pending()) {
    weekly.start_after_submit = true;
    return;
  }
  weekly.start_request = SendApiRequest(game, "weekly_start", {}, [](const ApiAnswer& answer) {
    log_info("[weekly] start -> {}", answer.outcome());
  });
}

void weekly_submit_score(Game& game, double score) {
  HttpRequest& request = game.state<WeeklyChallenge>().submit_request;
  if (!(score > 0) || !game.state<Account>().ready() || !game.device.online() || request.pending()) return;
  const int whole_score = static_cast<int>(std::min<double>(score, largest_number));
  request = SendApiRequest(game, "weekly_submit", {{"score", std::to_string(whole_score)}},
                           [&game](const ApiAnswer& answer) {
                             log_info("[weekly] submit -> {}", answer.outcome());
                             if (std::exchange(game.state<WeeklyChallenge>().start_after_submit, false)) {
                               weekly_battle_started(game);
                             }
                           });
}

}  // namespace parvaz
