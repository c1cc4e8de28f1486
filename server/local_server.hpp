#pragma once

#include <string>

#include "server/game_server.hpp"
#include "server/http_listener.hpp"

namespace parvaz {

// The server inside the game's own process, on a free port of the loopback interface.
class LocalServer {
 public:
  // Keeps "server.db" and "server.key" in `directory`, and makes them on the first start. With a clock of its
  // own it serves a tool or a test, and does not wait for the disk. Throws std::runtime_error when it
  // cannot start.
  explicit LocalServer(const std::string& directory, ServerClock clock = {});

  std::string address() const { return "http://127.0.0.1:" + std::to_string(listener.port()); }
  const std::string& signing_key() const { return key; }

 private:
  std::string key;
  GameServer server;
  HttpListener listener;
};

}  // namespace parvaz
