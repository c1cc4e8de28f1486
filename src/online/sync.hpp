// Keeping the device and the server in step: register, restore, sync.
#pragma once

#include <cstdint>

#include "engine/net/http.hpp"

namespace parvaz {

class Game;

// The two requests that carry the coin queue and bring back a balance. One of them is open at a time, so
// that an older balance cannot arrive after a newer one.
enum class CoinCarrier { none, sync, fuel_purchase };

// Shared state.
struct AccountSync {
  bool net_synced_once = false;  // in this run
  CoinCarrier carrier = CoinCarrier::none;
  std::int64_t sync_started_at = 0;  // milliseconds

  HttpRequest register_request;
  HttpRequest restore_request;
  HttpRequest sync_request;

  bool sync_in_progress() const { return carrier != CoinCarrier::none; }
  void lock(CoinCarrier holder, std::int64_t now_ms);
  // Does nothing if the watchdog has taken the lock from `holder` meanwhile.
  void unlock(CoinCarrier holder);
  // Frees the lock and gives up the three requests.
  void abandon();
};

// Registers when there is no token, restores when that is pending, and otherwise syncs. It does nothing while
// such a request is open. Call it after a change that matters; the network manager does so on its timer.
void sync_run(Game& game);
// For when the server has changed the balance by itself: gives up an open sync, whose answer may be older
// than that change, and syncs anew.
void sync_afresh(Game& game);

}  // namespace parvaz
