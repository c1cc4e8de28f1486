/*
 * Moves an account through registration, restoring and syncing, one request for each call of
 * sync_run. The answer handlers call sync_run again, so a success leads straight to the next
 * stage, while a failure waits for another call. The coin carrier in AccountSync is the lock on
 * balances, shared with fuel purchases. Server answers are read in full before they change the
 * game.
 */
#include "online/sync.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/fleet.hpp"
#include "core/profile.hpp"
#include "core/records.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/backup.hpp"
#include "online/coin_ledger.hpp"
#include "online/full_account_state.hpp"
#include "online/live_operations.hpp"
#include "online/server_levels.hpp"
#include "online/weekly.hpp"

namespace parvaz {
namespace {

// The next tick registers again.
void drop_token_if_invalid(Game& game, const ApiAnswer& answer) {
  // Other errors, such as a failed connection, keep the token, so the account is not registered
  // anew because of them.
  if (answer.error() != "invalid_token") return;
  game.state<Account>().player_auth_token.clear();
  sync_save_local_auth(game);
}

void on_register_answer(Game& game, const ApiAnswer& answer) {
  StrictReader reader;
  std::string token = reader.need(answer["auth_token"].text());
  std::string account_code = reader.need(answer["account_code"].text());
  const int coins = reader.need(answer["coins"].whole(-largest_number));
  // A missing flag means a new account, but one of the wrong type makes the reader unsound and the
  // answer is refused.
  const bool restored = answer["restored"].exists() && reader.need(answer["restored"].flag());
  if (!answer.succeeded() || !reader.sound() || token.empty()) return;

  // The token is saved last: a run that ends before that simply registers again.
  sync_set_restore_pending(game, restored);
  // A restored account skips the import of old local coins, as its state is still to come from the
  // server.
  if (!restored) coin_legacy_import(game, coins);
  Account& account = game.state<Account>();
  account.player_auth_token = std::move(token);
  account.player_account_code = std::move(account_code);
  sync_save_local_auth(game);

  profile_name_adopt(game, answer["name"].text().value_or(""));
  // The token is in place now, so this call goes on to restoring or syncing.
  sync_run(game);
}

void on_restore_answer(Game& game, const ApiAnswer& answer) {
  if (!answer.succeeded()) return drop_token_if_invalid(game, answer);
  if (account_apply_full_state(game, answer.body, StateSource::own_account)) sync_run(game);
}

// False, with nothing changed, for a bad answer.
bool apply_server_state(Game& game, const ApiAnswer& answer, std::span<const std::string> sent_events) {
  StrictReader reader;
  const int coins = reader.need(answer["coins"].whole(-largest_number));
  const int total_stars = reader.need(answer["total_stars"].whole(0, most_campaign_stars));
  const std::vector<ServerLevel> levels = read_server_levels(answer["levels"], reader);
  if (!reader.sound()) return false;

  // The events that were sent leave the queue before the balance that answers them is adopted, so
  // that they are not counted twice.
  coin_queue_clear_synced(game, sent_events);
  coin_adopt_balance(game, coins);
  profile_name_adopt(game, answer["name"].text().value_or(""));
  if (answer["levels"].is_array()) levels_apply_from_server(game, levels);

  Progress& progress = game.state<Progress>();
  // Neither side can lower the total: a server count of 40 against a local 45 leaves 45.
  progress.sub_score = std::max(total_stars, progress.sub_score_recalc_local());
  save_sub_score(game);
  int& best_score = game.state<Records>().rec1;
  // Without a score in the answer the present best stands in, and nothing changes.
  best_score = std::max(best_score, answer["score"].whole().value_or(best_score));

  log_info("[sync] server coins={} local={} stars server={} local={}", coins, game.state<Wallet>().coin1,
           total_stars, progress.sub_score);
  return true;
}

void on_sync_answer(Game& game, const ApiAnswer& answer, std::span<const std::string> sent_events) {
  AccountSync& sync = game.state<AccountSync>();
  // The lock is freed before the answer is judged, so a failed or malformed one cannot block later
  // syncs.
  sync.unlock(CoinCarrier::sync);
  if (!answer.succeeded()) {
    if (answer.error() == "banned") liveops_on_banned(game, answer["reason"].text().value_or(""));
    return drop_token_if_invalid(game, answer);
  }
  // A malformed answer also leaves net_synced_once as it was, and none of the follow-up requests
  // start.
  if (!apply_server_state(game, answer, sent_events)) return;

  const auto& base_fetch_own = game.state<AccountHooks>().base_fetch_own;
  // The hook may be empty, and it runs only on the first good sync of this run, so it must be
  // called before the flag is set.
  if (!sync.net_synced_once && base_fetch_own) base_fetch_own();
  sync.net_synced_once = true;
  backup_push(game);
  weekly_claim_request(game);
  liveops_start(game);
}

std::string profile_json(Game& game) {
  const Profile& profile = game.state<Profile>();
  return json_text({{"avatar_id", profile.profile_avatar},
                    {"jet_id", game.state<Fleet>().air_select},
                    {"minutes", profile.darajeh_on},
                    {"score", game.state<Records>().rec1}});
}

HttpRequest send_sync(Game& game) {
  CoinBatch events = coin_queue_batch(game);
  const FormFields params{{"coin_events", std::move(events.json)},
                          {"levels", levels_json(game.state<Progress>())},
                          {"profile", profile_json(game)}};
  // The ids travel with the callback, so the answer clears just the events of this batch; coins
  // earned while the request was open stay queued.
  return SendApiRequest(game, "sync", params, [&game, sent = std::move(events.ids)](const ApiAnswer& answer) {
    on_sync_answer(game, answer, sent);
  });
}

void send_unless_open(Game& game, HttpRequest& request, std::string_view action,
                      void (*on_answer)(Game&, const ApiAnswer&)) {
  // Registering and restoring do not take the coin lock, so this test is what keeps a timer tick
  // from sending them twice.
  if (!request.pending())
    request = SendApiRequest(game, action, {}, std::bind_front(on_answer, std::ref(game)));
}

}  // namespace

void AccountSync::lock(CoinCarrier holder, std::int64_t now_ms) {
  carrier = holder;
  sync_started_at = now_ms;
}

void AccountSync::unlock(CoinCarrier holder) {
  if (carrier == holder) carrier = CoinCarrier::none;
}

void AccountSync::abandon() {
  // The lock is freed whoever holds it, a fuel purchase included, though only the three requests
  // here are cancelled.
  carrier = CoinCarrier::none;
  for (HttpRequest* request : {&register_request, &restore_request, &sync_request}) request->cancel();
}

void sync_afresh(Game& game) {
  AccountSync& sync = game.state<AccountSync>();
  // Cancelling comes first, so the old answer cannot follow the new one. If a fuel purchase holds
  // the lock, the unlock does nothing and sync_run returns without sending.
  sync.sync_request.cancel();
  sync.unlock(CoinCarrier::sync);
  sync_run(game);
}

void sync_run(Game& game) {
  AccountSync& sync = game.state<AccountSync>();
  const Account& account = game.state<Account>();
  // A fuel purchase holds this back too, since its answer also brings a balance.
  if (sync.sync_in_progress()) return;

  if (!account.registered()) {
    send_unless_open(game, sync.register_request, "register", on_register_answer);
  } else if (account.restore_pending) {
    send_unless_open(game, sync.restore_request, "restore", on_restore_answer);
  } else {
    // The lock is taken before the request goes out, so the answer finds a lock to release.
    sync.lock(CoinCarrier::sync, game.clock.milliseconds());
    sync.sync_request = send_sync(game);
  }
}

}  // namespace parvaz
