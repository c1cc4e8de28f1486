#include "server/http_listener.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <condition_variable>
#include <map>
#include <mutex>

#include "server/game_server.hpp"
#include "server/quotas.hpp"
#include "server/server_call.hpp"

namespace parvaz {

// The library's server, with a deadline for each connection and a cap on the connections of one address.
class GuardedHttpServer final : public httplib::Server {
 public:
  explicit GuardedHttpServer(ListenerLimits listener_limits)
      : limits(listener_limits), watchdog([this] { cut_off_late_connections(); }) {}

  ~GuardedHttpServer() override {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    watchdog.join();
  }

  using Clock = std::chrono::steady_clock;
  using Peer = std::pair<std::string, int>;  // address and port

  // Who sent a request, and by when its answer is due.
  RequestOrigin origin_of(const httplib::Request& request) {
    RequestOrigin origin{request.remote_addr};
    const Peer peer{request.remote_addr, request.remote_port};
    {
      const std::lock_guard lock(mutex);
      if (const auto sock = sock_by_peer.find(peer); sock != sock_by_peer.end()) {
        origin.deadline = connections.at(sock->second).deadline;
        origin.keep_for_answer = [this, peer] { return keep_for_answer(peer); };
      }
    }
    if (from_trusted_proxy(request.remote_addr)) {
      const std::string told = request.get_header_value("X-Real-IP");
      std::array<unsigned char, sizeof(in6_addr)> parsed{};
      if (inet_pton(AF_INET, told.c_str(), parsed.data()) == 1 ||
          inet_pton(AF_INET6, told.c_str(), parsed.data()) == 1)
        origin.address = told;
    }
    return origin;
  }

 private:
  bool process_and_close_socket(socket_t sock) override {
    const Peer peer = peer_of(sock);
    bool served = false;
    if (admit(sock, peer)) {
      served = httplib::detail::process_client_socket(
          sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
          [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, [](httplib::Request& request) {
              request.ranges.clear();  // an answer is sent whole or not at all
            });
          });
      release(sock, peer);
    }
    ::shutdown(sock, SHUT_RDWR);
    httplib::detail::close_socket(sock);
    return served;
  }

  // As the library names it in a request.
  static Peer peer_of(socket_t sock) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&peer), size, host.data(), host.size(), port.data(),
                      port.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return {};
    }
    return {host.data(), std::atoi(port.data())};
  }

  // A server that listens on both IPv4 and IPv6 sees an IPv4 proxy in its mapped form.
  bool from_trusted_proxy(const std::string& address) const {
    return !limits.trusted_proxy.empty() && host_address(address) == host_address(limits.trusted_proxy);
  }

  // Counted by the address's share, so that one subscriber's IPv6 addresses share one cap.
  bool admit(socket_t sock, const Peer& peer) {
    const std::lock_guard lock(mutex);
    const std::string share = address_group(peer.first);
    int& open = open_by_address[share];
    if (open >= limits.connections_per_address && !from_trusted_proxy(peer.first)) {
      if (open == 0) open_by_address.erase(share);
      return false;
    }
    ++open;
    connections[sock] = {Clock::now() + limits.whole_request};
    sock_by_peer[peer] = sock;
    changed.notify_all();
    return true;
  }

  // Whether the connection is still open before its deadline; if so, it is no longer cut off, so that the
  // client gets the answer of what is about to be committed (the library's timeout for writing bounds it).
  bool keep_for_answer(const Peer& peer) {
    const std::lock_guard lock(mutex);
    const auto sock = sock_by_peer.find(peer);
    if (sock == sock_by_peer.end()) return false;
    Connection& connection = connections.at(sock->second);
    if (connection.cut || connection.deadline <= Clock::now()) return false;
    connection.kept = true;
    return true;
  }

  // Before the socket is closed, so that the watchdog never touches a number that has been given out anew.
  void release(socket_t sock, const Peer& peer) {
    const std::lock_guard lock(mutex);
    connections.erase(sock);
    sock_by_peer.erase(peer);
    const std::string share = address_group(peer.first);
    if (--open_by_address[share] == 0) open_by_address.erase(share);
  }

  // A shut-down socket ends the library's waiting for it at once.
  void cut_off_late_connections() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      auto next = Clock::now() + std::chrono::seconds(1);
      for (auto& [sock, connection] : connections) {
        if (connection.cut || connection.kept) continue;
        if (connection.deadline <= Clock::now()) {
          ::shutdown(sock, SHUT_RDWR);
          connection.cut = true;
          continue;
        }
        next = std::min(next, connection.deadline);
      }
      changed.wait_until(lock, next);
    }
  }

  const ListenerLimits limits;
  std::mutex mutex;  // guards all below
  std::condition_variable changed;
  struct Connection {
    Clock::time_point deadline;
    bool cut = false;   // shut down at its deadline
    bool kept = false;  // until its answer is written, whatever the deadline
  };
  std::map<socket_t, Connection> connections;
  std::map<Peer, socket_t> sock_by_peer;
  std::map<std::string, int> open_by_address;
  bool stopping = false;
  std::thread watchdog;
};

namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

constexpr const char* json_type = "application/json";
constexpr std::size_t longest_path = 100;  // the library's pattern matching recurses for each character
constexpr int status_too_large = 413;
constexpr int connections_waiting = 1024;

void add_routes(GuardedHttpServer& http, GameServer& server) {
  // Only a form post gets its body read; the library would take others in without our limit.
  http.set_pre_routing_handler([&server, &http](const Request& request, Response& response) {
    if (request.method == "POST" && request.path.size() <= longest_path &&
        !request.is_multipart_form_data()) {
      return Handled::Unhandled;
    }
    response.set_content(request.method == "GET" ? server.get(request.target, http.origin_of(request))
                                                 : failure("bad_request").dump(),
                         json_type);
    return Handled::Handled;
  });

  http.Post("[\\s\\S]*",
            [&server, &http](const Request& request, Response& response, const httplib::ContentReader& read) {
              std::string body;
              const bool whole = read([&body](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return body.size() <= largest_request_body;
              });
              if (body.size() > largest_request_body) response.status = status_too_large;
              if (whole)
                response.set_content(server.post(request.path, body, http.origin_of(request)), json_type);
            });

  // Reached with what is not HTTP, or is cut short or too long.
  http.set_error_handler([](const Request&, Response& response) {
    response.set_content(failure(response.status == status_too_large ? "too_large" : "bad_request").dump(),
                         json_type);
  });
}

// In place of the library's options, which would let a second server share the port unnoticed.
void reuse_address(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpListener::HttpListener(GameServer& server, const std::string& host, int wanted_port,
                           ListenerLimits limits)
    : http(std::make_unique<GuardedHttpServer>(limits)) {
  add_routes(*http, server);
  http->new_task_queue = [limits] {
    return new httplib::ThreadPool(static_cast<std::size_t>(limits.workers));
  };
  http->set_payload_max_length(largest_request_body);
  http->set_keep_alive_max_count(1);  // an idle connection would hold a worker, and the game's exit
  http->set_tcp_nodelay(true);
  socket_t listening = INVALID_SOCKET;
  http->set_socket_options([&listening](socket_t socket) {
    reuse_address(socket);
    listening = socket;
  });

  if (wanted_port == 0) {
    bound_port = http->bind_to_any_port(host);
  } else if (http->bind_to_port(host, wanted_port)) {
    bound_port = wanted_port;
  }
  http->set_socket_options(reuse_address);
  if (bound_port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, wanted_port));
  // The library lets five connections wait to be taken; past that the system drops them, and each client
  // tries again only a second later. Asked again, the system takes the longer queue.
  ::listen(listening, connections_waiting);

  accepting = std::thread([this] { http->listen_after_bind(); });
  while (!http->is_running()) std::this_thread::yield();  // a stop before this point would be missed
}

HttpListener::~HttpListener() {
  http->stop();
  accepting.join();
}

}  // namespace parvaz
