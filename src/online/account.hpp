// The account under which this device mirrors its progress to the server.
#pragma once

#include <functional>
#include <string>

#include "online/json_view.hpp"

namespace parvaz {

class Game;

// Shared state.
struct Account {
  std::string player_auth_token;  // empty until registered
  std::string player_account_code;
  bool restore_pending = false;  // the server holds a state that this device must take before it may sync
  int transfers = 0;             // how often the device has moved to another account in this run

  bool registered() const { return !player_auth_token.empty(); }
  // Whether requests that need the account may be sent.
  bool ready() const { return registered() && !restore_pending; }
};

// Shared state: what the account asks of the bases and their battles, which are floors above. Each may be
// empty.
struct AccountHooks {
  std::function<void()> base_fetch_own;  // after the first successful sync of a run
  std::function<void(JsonView base)> base_apply_server;
  std::function<void(JsonView battle)> battle_apply_server;
};

// Reads the token, the account code, the restore flag and the player's name.
void sync_load_local_auth(Game& game);
void sync_save_local_auth(Game& game);
void sync_set_restore_pending(Game& game, bool pending);

}  // namespace parvaz
