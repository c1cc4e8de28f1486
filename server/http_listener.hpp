#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace parvaz {

class GameServer;
class GuardedHttpServer;

// What one client may take of the listener.
struct ListenerLimits {
  int workers = 64;  // connections served at once
  // From the connection to the last byte of the answer. A client that has not sent its whole request by
  // then, or read the whole answer, is cut off.
  std::chrono::milliseconds whole_request{10'000};
  int connections_per_address = 8;  // more are closed at once
  // The address of the proxy in front, if any. Its connections are not capped by address, and the header
  // X-Real-IP that it sets names the client; nobody else's header is believed.
  std::string trusted_proxy;
};

// Serves a GameServer over plain HTTP, on threads of its own, for as long as it lives.
class HttpListener {
 public:
  // Port 0 takes any free port. Throws std::runtime_error when the address cannot be had.
  HttpListener(GameServer& server, const std::string& host, int wanted_port, ListenerLimits limits = {});
  ~HttpListener();

  int port() const { return bound_port; }

 private:
  std::unique_ptr<GuardedHttpServer> http;
  int bound_port = 0;
  std::thread accepting;
};

}  // namespace parvaz
