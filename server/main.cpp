// parvaz-server: the game's server on its own, for several players behind a proxy that speaks TLS.
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/log.hpp"
#include "server/game_server.hpp"
#include "server/http_listener.hpp"
#include "server/secrets.hpp"

namespace parvaz {
namespace {

struct ListenAddress {
  std::string host;
  int port = 0;
};

// "127.0.0.1:8080" or "[::1]:8080".
ListenAddress parse_address(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  const std::string port = colon == text.npos ? "" : text.substr(colon + 1);
  if (colon == 0 || port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos ||
      std::stoi(port) > 65535) {
    throw std::runtime_error("--listen takes HOST:PORT");
  }
  std::string host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return {host, std::stoi(port)};
}

void serve_until_signalled(const ListenAddress& address, const std::string& db_file,
                           const std::string& key_file, const ListenerLimits& limits) {
  // Blocked before any thread starts, so that they all leave these signals to the wait below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  GameServer server({.database_file = db_file, .signing_key = load_or_make_key(key_file)});
  const HttpListener listener(server, address.host, address.port, limits);
  log_info("[server] listening on {}:{}", address.host, listener.port());
  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace parvaz

int main(int argc, char** argv) {
  std::string address = "127.0.0.1:8080";
  std::string db_file;
  std::string key_file;
  parvaz::ListenerLimits limits;
  int request_seconds = static_cast<int>(limits.whole_request.count() / 1000);
  CLI::App options("The server of Parvaz");
  options.add_option("--listen", address, "HOST:PORT to serve plain HTTP on")->capture_default_str();
  options.add_option("--db", db_file, "The SQLite database; made if missing")->required();
  options.add_option("--key-file", key_file, "The request-signing key; made if missing")->required();
  options.add_option("--workers", limits.workers, "Connections served at once")
      ->capture_default_str()
      ->check(CLI::Range(1, 4096));
  options
      .add_option("--connections-per-address", limits.connections_per_address,
                  "Connections from one address at once; behind a proxy, all come from its address")
      ->capture_default_str()
      ->check(CLI::Range(1, 4096));
  options.add_option("--request-seconds", request_seconds, "From connecting to the end of the answer")
      ->capture_default_str()
      ->check(CLI::Range(1, 3600));
  CLI11_PARSE(options, argc, argv);
  limits.whole_request = std::chrono::seconds(request_seconds);

  try {
    parvaz::serve_until_signalled(parvaz::parse_address(address), db_file, key_file, limits);
  } catch (const std::exception& error) {
    parvaz::log_warning("[server] {}", error.what());
    return 1;
  }
}
