/*
 * Drives the account sync from two timers, each started again by its own handler. One syncs at an
 * interval that depends on whether a sync has succeeded in this run, and the other looks for coin
 * events that could be lost. At the end of the game a short blocking loop tries to bring those
 * events to the server.
 */
#include "online/network_manager.hpp"

#include <chrono>
#include <thread>

#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "online/account.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

constexpr int retry_interval_sec = 8;  // until the first sync of the run has succeeded
constexpr int normal_interval_sec = 180;
constexpr int watchdog_ms = 30'000;
constexpr int unsaved_check_sec = 2;
constexpr auto patience_at_end = std::chrono::seconds(5);
constexpr auto answer_poll = std::chrono::milliseconds(5);
constexpr int syncs_at_end = 2;  // the one that may be open already, and one with what came after it

// Coin events that neither the saves nor the server hold.
bool coins_only_in_memory(Game& game) {
  return game.saves.writes_failing() && game.state<Account>().registered() &&
         !game.state<CoinLedger>().coin_event_queue.empty();
}

}  // namespace

NetworkManager::NetworkManager(const Spawn& spawn) : Instance(spawn) {
  // The count includes this one. The extra leaves before it starts a timer or loads anything.
  if (world.count(kind) > 1) {
    destroy();
    return;
  }
  persistent = true;
  sync_load_local_auth(game);
  coin_ledger_init(game);
  // The login and the coin ledger are loaded above, before the first sync can run.
  next_tick.start(1);
  unsaved_check.start(unsaved_check_sec * frames_per_second);
}

void NetworkManager::tick() {
  AccountSync& sync = game.state<AccountSync>();
  // A sync open for more than 30 seconds is given up, so that it cannot hold back the one below.
  if (sync.sync_in_progress() && game.clock.milliseconds() - sync.sync_started_at > watchdog_ms)
    sync.abandon();
  sync_run(game);
  next_tick.start((sync.net_synced_once ? normal_interval_sec : retry_interval_sec) * frames_per_second);
}

void NetworkManager::sync_unsaved() {
  if (coins_only_in_memory(game)) sync_run(game);
  unsaved_check.start(unsaved_check_sec * frames_per_second);
}

void NetworkManager::on_game_end() {
  const auto give_up = std::chrono::steady_clock::now() + patience_at_end;
  int sent = 0;
  while (std::chrono::steady_clock::now() < give_up) {
    if (!game.state<AccountSync>().sync_in_progress()) {
      // The counter moves only while coins are still at risk: two syncs are started here, and the
      // third attempt ends the loop.
      if (!coins_only_in_memory(game) || sent++ == syncs_at_end) break;
      sync_run(game);
    }
    // This loop holds up the frames, so it has to collect the answers itself.
    game.http.poll();
    std::this_thread::sleep_for(answer_poll);
  }
}

}  // namespace parvaz
