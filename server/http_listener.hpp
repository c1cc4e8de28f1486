#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace parvaz {

class GameServer;

// Serves a GameServer over plain HTTP, on threads of its own, for as long as it lives.
class HttpListener {
 public:
  // Port 0 takes any free port. Throws std::runtime_error when the address cannot be had.
  HttpListener(GameServer& server, const std::string& host, int wanted_port, int workers);
  ~HttpListener();

  int port() const { return bound_port; }

 private:
  std::unique_ptr<httplib::Server> http;
  int bound_port = 0;
  std::thread accepting;
};

}  // namespace parvaz
