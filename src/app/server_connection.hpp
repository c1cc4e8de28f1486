#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "online/api_client.hpp"
#include "server/database_copy.hpp"

namespace parvaz {

class LocalServer;
struct LaunchOptions;

// Decides which server the game talks to, and runs it when that is the game's own. Without an address in
// the build it always is, and so it is in a run without a window, which must not touch a real account.
class ServerConnection {
 public:
  // `game_utc` is the clock of a local server in a run without a window.
  ServerConnection(const LaunchOptions& options, std::function<std::int64_t()> game_utc);
  ~ServerConnection();

  const ServerAccess& access() const { return server; }
  std::unique_ptr<Http> make_transport(const LaunchOptions& options) const;
  // The answer of the connectivity test; nothing when that depends on the machine's network.
  std::optional<bool> known_connectivity() const;
  // What the game's own server found when it checked its database.
  DatabaseStart database_start() const;

 private:
  std::unique_ptr<LocalServer> local;
  ServerAccess server;  // without an address when there is no server
};

}  // namespace parvaz
