// Every change of the balance `coin1` goes through here. It shows at once and is queued as an event until
// the server has acknowledged it, so coins won or spent offline are not lost.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

class Game;

struct CoinEvent {
  std::string id;  // the server counts each id once per account
  int delta = 0;
  std::string reason;  // "level_win_reward", "buy_jet_3"...
  std::int64_t ts = 0;
};

// The part of the balance that the server does not know of yet.
struct CoinLedger {
  bool opened = false;
  std::string coin_install_id;
  std::string coin_run_id;  // new in each run
  int coin_event_counter = 0;
  std::vector<CoinEvent> coin_event_queue;  // oldest first

  // The battle purse: kill coins that are in `coin1` already, but neither saved nor queued.
  int coin_battle_pending = 0;
  // The base editor's credit for the pieces on its board, which is in `coin1` while the editor is open.
  int coin_edit_bonus = 0;
  std::optional<int> temp_co;  // the balance when the editor was opened

  int balances_adopted = 0;  // in this run: tells an answer whether a newer balance came before it
};

// Reads the ledger's files, and names the installation on its first run. The functions below do this
// themselves if nobody has.
void coin_ledger_init(Game& game);

// Both ignore an amount of 0 or less. Spending is refused, changing nothing, when the balance is short.
void coin_earn(Game& game, int amount, std::string_view reason);
[[nodiscard]] bool coin_spend(Game& game, int amount, std::string_view reason);

// Records a change that the caller has made to `coin1` itself.
void coin_event_push(Game& game, int delta, std::string_view reason);

// Pays for a kill without touching a file; the commit turns the purse into one "battle" event.
void coin_battle_add(Game& game, int amount);
void coin_battle_commit(Game& game);

// Takes back the base editor's credit.
void coin_edit_cancel(Game& game);

// The queue as a request carries it, with the ids to drop once that request is acknowledged.
struct CoinBatch {
  std::string json;
  std::vector<std::string> ids;
};
CoinBatch coin_queue_batch(Game& game);
std::int64_t coin_queue_pending_sum(Game& game);
void coin_queue_clear_synced(Game& game, std::span<const std::string> ids);
// Forgets the queue and the purse, which belong to the account that this device is leaving.
void coin_queue_reset(Game& game);

// `coin1` becomes the server's balance plus what the server does not know of yet, and never less than 0.
void coin_adopt_balance(Game& game, int server_balance);

// Queues the coins that this device owned before it had an account.
void coin_legacy_import(Game& game, int server_balance);

}  // namespace parvaz
