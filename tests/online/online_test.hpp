#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>

#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/files.hpp"
#include "server/local_server.hpp"
#include "tests/support/baked_sprites.hpp"

namespace parvaz {

// What becomes of one request on its way. Delays are in frames.
struct RequestFate {
  static constexpr int never = -1;

  std::vector<int> arrivals{0};  // at the server: none when it is lost, several when it is repeated
  int answer_delay = 3;          // after the first arrival; `never` ends in the transport's time-out
  std::function<void(std::string& body)> tamper;
  std::optional<int> status;  // in place of the server's own
};

// The real server on loopback, behind a network that the test may meddle with.
class TestNetwork {
 public:
  static constexpr int timeout_frames = 25 * 60;

  TestNetwork();

  TestServer connection();
  void stop_server() { server.reset(); }
  void start_server();
  // The database, as an operator would open it.
  Database db() const { return {folder.file("server.db"), false}; }

  std::function<RequestFate(const std::string& action)> fate;  // the default one when empty
  std::map<std::string, std::vector<std::string>> sent;        // the bodies, by action
  std::map<std::string, std::vector<std::string>> agents;      // their User-Agent headers, by action
  std::map<std::string, std::string> files;                    // what other hosts serve, by address
  std::atomic<std::int64_t> server_utc = 1'799'236'800;

 private:
  class Transport;

  HttpAnswer deliver(HttpQuery query);

  TemporaryDirectory folder;
  std::unique_ptr<LocalServer> server;
  // Requests on their way, which outlast the game that sent them.
  std::multimap<std::int64_t, std::function<void()>> travelling;
  std::int64_t frame = 0;
};

// A whole game on that network, standing in an empty room.
class TestDevice : public Driver {
 public:
  explicit TestDevice(TestNetwork& network, std::string saves = {});

  template <class T>
  T& state() {
    return game().state<T>();
  }
  int coins() { return state<Wallet>().coin1; }

  // Starts the network manager, as the main menu does.
  void go_online();
  // Steps until no request is open.
  void settle();
  void sync();
  void relaunch();
};

class OnlineTest : public testing::Test {
 protected:
  // Of the first account.
  std::int64_t server_coins() { return network.db().number("SELECT coins FROM accounts ORDER BY id"); }
  // Requests of that action meet this fate, all others the default one.
  void meddle(std::string action, RequestFate fate);
  // The answers to that action are replaced.
  void answer_with(std::string action, std::string body);

  TestNetwork network;
  TestDevice phone{network};
};

}  // namespace parvaz
