// The client of the game server. A feature or a screen keeps the `HttpRequest` as a member and is called
// back, once, at the start of a later frame:
//   medals = SendApiRequest(game, "user_medal", {}, [this](const ApiAnswer& answer) { ... });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/http.hpp"
#include "online/json_view.hpp"

namespace parvaz {

class Game;

// Shared state: where the server is. The application fills it in before the first request.
struct ServerAccess {
  std::string base_address;  // scheme, host and port
  std::string signing_key;
  // Sent by the house advert's later requests.
  std::string older_user_agent = "ParvazGame/1";
};

// Whether tokens may be sent there: by https, or by http to this machine.
bool is_safe_server_address(std::string_view address);

// An answer is judged by its body alone, whatever the HTTP status. It is valid during the callback only.
struct ApiAnswer {
  bool arrived = false;
  JsonView body;

  JsonView operator[](std::string_view member) const { return body[member]; }
  bool succeeded() const { return body["status"].text() == "success"; }
  // "network", "bad_response", the server's `message` or "unknown". Asked of a "success", it means that the
  // caller could not use it: "bad_response".
  std::string error() const;
  // For the log, which never gets a whole body.
  std::string outcome() const { return succeeded() ? "success" : error(); }
};

using ApiCallback = std::function<void(const ApiAnswer&)>;

// Posts a signed action with the account's token, which may be empty; whether there is an account or a
// network is the caller's to test. A parameter named like a field of the envelope is left out. If the device
// moves to another account meanwhile, the answer is reported as lost.
HttpRequest SendApiRequest(Game& game, std::string_view action, const FormFields& params = {},
                           ApiCallback on_answer = {});

// The same, for a caller that judges the answer's text itself: it is handed over as it came, and as lost
// when the device has moved to another account meanwhile.
HttpRequest send_api_text_request(Game& game, std::string_view action, const FormFields& params,
                                  HttpCallback on_answer);

// A signed action of the older kind, whose answer is a plain text: it is handed over as it came.
HttpRequest send_signed_text_request(Game& game, std::string_view action, HttpCallback on_answer);

// Asks one of the older, unsigned endpoints, such as "weekly_claim_reward.php".
HttpRequest send_unsigned_request(Game& game, std::string_view endpoint, const FormFields& query,
                                  ApiCallback on_answer = {});

// The address of an older endpoint, with the query encoded: for those that answer in plain text.
std::string older_endpoint_address(Game& game, std::string_view endpoint, const FormFields& query = {});

enum class RequestStatus { idle, pending, success, error };

// A request whose progress a screen shows.
struct TrackedRequest {
  RequestStatus status = RequestStatus::idle;
  std::string error;  // why it failed; see ApiAnswer::error
  HttpRequest request;

  bool pending() const { return status == RequestStatus::pending; }

  void begin(HttpRequest sent);
  // `usable`: the answer was a success, and was applied.
  void finish(const ApiAnswer& answer, bool usable);
  void fail(std::string reason);
  // Forgets how the last request ended. One that is still pending stays so.
  void clear_outcome();
  // Stops waiting: a late answer is ignored.
  void abandon();
};

}  // namespace parvaz
