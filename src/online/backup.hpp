// The server's copy of the progress that a sync does not carry: jets, air-force levels, operations, settings.
#pragma once

#include <string>

#include "engine/net/http.hpp"

namespace parvaz {

class Game;

// Shared state.
struct ProgressBackup {
  std::string backup_last_pushed_hash;  // of the last payload that the server acknowledged in this run
  HttpRequest push_request;
};

// Sends the progress if it has changed. Without a ready account, or while a push is open, the call is
// dropped; the push after the next sync makes up for it.
void backup_push(Game& game);

}  // namespace parvaz
