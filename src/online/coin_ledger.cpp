#include "online/coin_ledger.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/single_value.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/save_store.hpp"
#include "online/json_view.hpp"

namespace parvaz {
namespace {

constexpr std::string_view install_file = "install_id.dat";
constexpr std::string_view counter_file = "coin_event_counter.dat";
constexpr std::string_view queue_file = "coin_event_queue.dat";
constexpr std::size_t install_id_bytes = 6;
constexpr std::size_t run_id_bytes = 4;

// The id and the reason of the one event that brings in a device's coins from before it had an account.
constexpr std::string_view legacy_import = "legacy_import";
constexpr std::int64_t largest_import = 50'000'000;

CoinLedger& open_ledger(Game& game) {
  CoinLedger& ledger = game.state<CoinLedger>();
  if (!ledger.opened) coin_ledger_init(game);
  return ledger;
}

// "<installation>_<number>_<run>": the run's random part keeps the ids of two runs apart even when they share
// an installation, as a copied save folder does.
std::string event_id(const CoinLedger& ledger, int number) {
  return fmt::format("{}_{}_{}", ledger.coin_install_id, number, ledger.coin_run_id);
}

// The number in an id of this installation.
std::optional<int> event_number(const CoinLedger& ledger, std::string_view id) {
  const std::string prefix = ledger.coin_install_id + '_';
  if (!id.starts_with(prefix)) return std::nullopt;
  id.remove_prefix(prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  return error == std::errc{} ? std::optional(number) : std::nullopt;
}

std::string queue_json(const std::vector<CoinEvent>& queue) {
  nlohmann::json events = nlohmann::json::array();
  for (const CoinEvent& event : queue) {
    events.push_back({{"id", event.id}, {"delta", event.delta}, {"reason", event.reason}, {"ts", event.ts}});
  }
  return json_text(events);
}

std::vector<CoinEvent> parse_queue(std::string_view text) {
  constexpr double latest_ts = 1e12;
  const nlohmann::json events = parse_json(text);
  std::vector<CoinEvent> queue;
  for (const JsonView event : JsonView(events).items()) {
    StrictReader reader;
    CoinEvent read{.id = reader.need(event["id"].text()),
                   .delta = reader.need(event["delta"].whole(-largest_number)),
                   .reason = reader.need(event["reason"].text()),
                   .ts = static_cast<std::int64_t>(reader.need(event["ts"].number(0, latest_ts)))};
    if (reader.sound()) queue.push_back(std::move(read));
  }
  return queue;
}

void save_queue(Game& game) {
  save_single_value(game, queue_file, "queue_json", queue_json(game.state<CoinLedger>().coin_event_queue));
}

void set_balance(Game& game, std::int64_t coins) {
  game.state<Wallet>().coin1 = static_cast<int>(std::clamp<std::int64_t>(coins, 0, largest_number));
}

// Without the purse: no event stands for it yet, so after a restart the server would take it back. Nor with
// the base editor's credit, which is the editor's to take back.
void save_balance(Game& game) {
  const CoinLedger& ledger = game.state<CoinLedger>();
  save_coins(game, ledger.coin_battle_pending + ledger.coin_edit_bonus);
}

void change_balance(Game& game, std::int64_t delta) {
  set_balance(game, game.state<Wallet>().coin1 + delta);
}

// What `coin1` holds beyond the server's balance.
std::int64_t unknown_to_server(Game& game) {
  const CoinLedger& ledger = open_ledger(game);
  return coin_queue_pending_sum(game) + ledger.coin_battle_pending + ledger.coin_edit_bonus;
}

}  // namespace

void coin_ledger_init(Game& game) {
  CoinLedger& ledger = game.state<CoinLedger>();
  ledger.opened = true;
  ledger.coin_install_id = load_single_value(game, install_file, "id", "");
  ledger.coin_event_counter = load_single_value(game, counter_file, "n", 0);
  ledger.coin_event_queue = parse_queue(load_single_value(game, queue_file, "queue_json", ""));
  ledger.coin_run_id = random_hex(run_id_bytes);

  // A run that was killed may have stored its queue without its counter.
  for (const CoinEvent& event : ledger.coin_event_queue) {
    ledger.coin_event_counter =
        std::max(ledger.coin_event_counter, event_number(ledger, event.id).value_or(0));
  }
  // A lost counter under the old name would repeat ids, and the server would ignore those events.
  if (ledger.coin_install_id.empty() || !game.saves.read(counter_file)) {
    ledger.coin_install_id = random_hex(install_id_bytes);
    save_single_value(game, install_file, "id", ledger.coin_install_id);
    save_single_value(game, counter_file, "n", ledger.coin_event_counter);
  }
}

// The event reaches the disk before the balance: a balance without its event would be taken back by the
// next sync, while an event without its balance only shows its coins at that sync.
void coin_earn(Game& game, int amount, std::string_view reason) {
  if (amount <= 0) return;
  coin_event_push(game, amount, reason);
  change_balance(game, amount);
  save_balance(game);
}

bool coin_spend(Game& game, int amount, std::string_view reason) {
  if (amount <= 0) return true;
  const int balance = game.state<Wallet>().coin1;
  if (balance < amount) return false;
  // A price that reaches into the purse would leave a debt, were the game to end before the battle does.
  if (balance - amount < game.state<CoinLedger>().coin_battle_pending) coin_battle_commit(game);
  coin_event_push(game, -amount, reason);
  change_balance(game, -amount);
  save_balance(game);
  return true;
}

void coin_event_push(Game& game, int delta, std::string_view reason) {
  CoinLedger& ledger = open_ledger(game);
  save_single_value(game, counter_file, "n", ++ledger.coin_event_counter);
  ledger.coin_event_queue.push_back(
      {event_id(ledger, ledger.coin_event_counter), delta, std::string(reason), game.clock.utc()});
  save_queue(game);
}

void coin_battle_add(Game& game, int amount) {
  if (amount <= 0) return;
  change_balance(game, amount);
  game.state<CoinLedger>().coin_battle_pending += amount;
}

void coin_battle_commit(Game& game) {
  const int purse = std::exchange(game.state<CoinLedger>().coin_battle_pending, 0);
  if (purse <= 0) return;
  coin_event_push(game, purse, "battle");
  save_balance(game);
}

void coin_edit_cancel(Game& game) {
  CoinLedger& ledger = game.state<CoinLedger>();
  // What was earned or spent while the editor was open stays; only the credit goes.
  const int credit = std::exchange(ledger.coin_edit_bonus, 0);
  if (credit == 0) return;
  change_balance(game, -credit);
  save_balance(game);
}

CoinBatch coin_queue_batch(Game& game) {
  const std::vector<CoinEvent>& queue = open_ledger(game).coin_event_queue;
  CoinBatch batch{.json = queue_json(queue)};
  for (const CoinEvent& event : queue) batch.ids.push_back(event.id);
  return batch;
}

std::int64_t coin_queue_pending_sum(Game& game) {
  std::int64_t sum = 0;
  for (const CoinEvent& event : open_ledger(game).coin_event_queue) sum += event.delta;
  return sum;
}

void coin_queue_clear_synced(Game& game, std::span<const std::string> ids) {
  const std::unordered_set<std::string_view> acknowledged(ids.begin(), ids.end());
  std::erase_if(open_ledger(game).coin_event_queue,
                [&](const CoinEvent& event) { return acknowledged.contains(event.id); });
  save_queue(game);
}

void coin_queue_reset(Game& game) {
  CoinLedger& ledger = open_ledger(game);
  ledger.coin_event_queue.clear();
  ledger.coin_battle_pending = 0;
  save_queue(game);
}

void coin_adopt_balance(Game& game, int server_balance) {
  ++open_ledger(game).balances_adopted;
  set_balance(game, server_balance + unknown_to_server(game));
  // The editor's credit must never reach the coin file.
  if (game.state<CoinLedger>().coin_edit_bonus == 0) save_balance(game);
}

void coin_legacy_import(Game& game, int server_balance) {
  std::vector<CoinEvent>& queue = open_ledger(game).coin_event_queue;
  // The server counts this id once, so an import left from an earlier registration makes way.
  std::erase_if(queue, [](const CoinEvent& event) { return event.id == legacy_import; });
  const std::int64_t difference = game.state<Wallet>().coin1 - unknown_to_server(game) - server_balance;
  if (difference != 0) {
    queue.push_back({std::string(legacy_import),
                     static_cast<int>(std::clamp(difference, -largest_import, largest_import)),
                     std::string(legacy_import), game.clock.utc()});
  }
  save_queue(game);
}

}  // namespace parvaz
