#include "online/network_manager.hpp"

#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "online/account.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

constexpr int retry_interval_sec = 8;  // until the first sync of the run has succeeded
constexpr int normal_interval_sec = 180;
constexpr int watchdog_ms = 30'000;

}  // namespace

NetworkManager::NetworkManager(const Spawn& spawn) : Instance(spawn) {
  if (world.count(kind) > 1) {
    destroy();
    return;
  }
  persistent = true;
  sync_load_local_auth(game);
  coin_ledger_init(game);
  next_tick.start(1);
}

void NetworkManager::tick() {
  AccountSync& sync = game.state<AccountSync>();
  if (sync.sync_in_progress() && game.clock.milliseconds() - sync.sync_started_at > watchdog_ms)
    sync.abandon();
  sync_run(game);
  next_tick.start((sync.net_synced_once ? normal_interval_sec : retry_interval_sec) * frames_per_second);
}

}  // namespace parvaz
