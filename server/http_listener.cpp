#include "server/http_listener.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include "server/game_server.hpp"
#include "server/server_call.hpp"

namespace parvaz {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

constexpr const char* json_type = "application/json";
constexpr std::size_t longest_path = 100;  // the library's pattern matching recurses for each character
constexpr int status_too_large = 413;

void add_routes(httplib::Server& http, GameServer& server) {
  // Only a form post gets its body read; the library would take others in without our limit.
  http.set_pre_routing_handler([&server](const Request& request, Response& response) {
    if (request.method == "POST" && request.path.size() <= longest_path &&
        !request.is_multipart_form_data()) {
      return Handled::Unhandled;
    }
    response.set_content(request.method == "GET" ? server.get(request.target) : failure("bad_request").dump(),
                         json_type);
    return Handled::Handled;
  });

  http.Post("[\\s\\S]*",
            [&server](const Request& request, Response& response, const httplib::ContentReader& read) {
              std::string body;
              const bool whole = read([&body](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return body.size() <= largest_request_body;
              });
              if (body.size() > largest_request_body) response.status = status_too_large;
              if (whole) response.set_content(server.post(request.path, body), json_type);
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

HttpListener::HttpListener(GameServer& server, const std::string& host, int wanted_port, int workers)
    : http(std::make_unique<httplib::Server>()) {
  add_routes(*http, server);
  http->new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(workers)); };
  http->set_payload_max_length(largest_request_body);
  http->set_keep_alive_max_count(1);  // an idle connection would hold a worker, and the game's exit
  http->set_tcp_nodelay(true);
  http->set_socket_options(reuse_address);

  if (wanted_port == 0) {
    bound_port = http->bind_to_any_port(host);
  } else if (http->bind_to_port(host, wanted_port)) {
    bound_port = wanted_port;
  }
  if (bound_port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, wanted_port));

  accepting = std::thread([this] { http->listen_after_bind(); });
  while (!http->is_running()) std::this_thread::yield();  // a stop before this point would be missed
}

HttpListener::~HttpListener() {
  http->stop();
  accepting.join();
}

}  // namespace parvaz
