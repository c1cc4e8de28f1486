/*
 * Picks one server at construction and answers later questions from that choice. An empty
 * base_address stands for playing offline: it selects the offline transport and reports no
 * connectivity.
 */
#include "app/server_connection.hpp"

#include "app/application.hpp"
#include "engine/log.hpp"
#include "engine/net/curl_http.hpp"
#include "engine/platform/build_settings.hpp"
#include "server/local_server.hpp"

namespace parvaz {
namespace {

constexpr int headless_answer_frames = 6;

// A refused address gives an empty ServerAccess, which the rest of the class reads as offline.
ServerAccess configured_server() {
  std::string address{build_settings().server_address};
  if (!is_safe_server_address(address)) {
    log_warning("[server] the address in this build is neither https nor this machine; playing offline");
    return {};
  }
  if (address.ends_with('/')) address.pop_back();
  return {address, std::string{build_settings().signing_key}};
}

}  // namespace

// The first case that fits wins: offline, a test's server, the address of the build, the local
// server. A headless run skips the build's address even when there is one.
ServerConnection::ServerConnection(const LaunchOptions& options, std::function<std::int64_t()> game_utc) {
  if (options.offline) return;
  if (options.test_server) {
    server = {options.test_server->address, options.test_server->signing_key};
  } else if (!options.headless && !build_settings().server_address.empty()) {
    server = configured_server();
  } else {
    try {
      local = std::make_unique<LocalServer>(options.data_directory, options.headless ? game_utc : nullptr);
      server = {local->address(), local->signing_key()};
    } catch (const std::runtime_error& error) {
      // When the LocalServer constructor throws, both local and server stay empty, so the game
      // still starts.
      log_warning("[server] {}; playing offline", error.what());
    }
  }
}

// Defined here because the header only declares LocalServer, and unique_ptr needs the whole type
// to delete it.
ServerConnection::~ServerConnection() = default;

std::unique_ptr<Http> ServerConnection::make_transport(const LaunchOptions& options) const {
  if (server.base_address.empty()) return std::make_unique<OfflineHttp>();
  if (options.test_server && options.test_server->transport) return options.test_server->transport();
  if (options.headless) return std::make_unique<SteppedHttp>(fetch_blocking, headless_answer_frames);
  return std::make_unique<CurlHttp>();
}

std::optional<bool> ServerConnection::known_connectivity() const {
  if (server.base_address.empty()) return false;
  if (is_loopback_address(server.base_address)) return true;
  return std::nullopt;
}

DatabaseStart ServerConnection::database_start() const {
  // Without a local server there was no check, and sound keeps the start notice empty.
  return local ? local->start() : DatabaseStart::sound;
}

}  // namespace parvaz
