#pragma once

#include <optional>
#include <string>

#include "server/database_copy.hpp"
#include "server/game_server.hpp"
#include "server/http_listener.hpp"

namespace parvaz {

// The server inside the game's own process, on a free port of the loopback interface.
class LocalServer {
 public:
  // Keeps "server.db", its copy "server.db.last" and "server.key" in `directory`, and makes them on the first
  // start; a key that does not read is made anew, since only this process uses it. With a clock of its own it
  // serves a tool or a test, and does not wait for the disk. Throws std::runtime_error when it cannot start.
  explicit LocalServer(const std::string& directory, ServerClock clock = {});

  std::string address() const { return "http://127.0.0.1:" + std::to_string(listener.port()); }
  const std::string& signing_key() const { return key; }
  // What the check of the database found when this server opened it.
  DatabaseStart start() const { return started; }

  // The server without its sockets, for tests.
  GameServer& requests() { return server; }

 private:
  std::string key;
  DatabaseStart started;
  GameServer server;
  DatabaseCopier copier;
  HttpListener listener;
};

}  // namespace parvaz
