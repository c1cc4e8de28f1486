/*
 * Builds the requests to the game server and filters what comes back. Signed actions are posted
 * with an envelope of identifying fields, older endpoints are fetched with a plain query. Most
 * callbacks are wrapped so that an answer asked for under one account is not applied to the next.
 * `TrackedRequest` keeps the progress of one request for a screen to read.
 */
#include "online/api_client.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/digest.hpp"
#include "online/account.hpp"
#include "online/unique_number.hpp"

namespace parvaz {
namespace {

FormFields signed_envelope(Game& game, std::string_view action) {
  const std::string& device_id = game.device.id();
  const std::string ts = std::to_string(game.clock.utc());
  const std::string nonce = fmt::format("{}_{}", unique_number(), game.clock.milliseconds());
  // The key stands at both ends: key|action|device|ts|nonce|key. The order and separators are part
  // of the digest, and `ts` and `nonce` must be the very strings sent as fields, or the signature
  // no longer matches them.
  const std::string signed_text = fmt::format(
      "{0}|{1}|{2}|{3}|{4}|{0}", game.state<ServerAccess>().signing_key, action, device_id, ts, nonce);
  return {{"device_id", device_id},
          {"ts", ts},
          {"nonce", nonce},
          {"sig", sha1_hex(signed_text)},
          {"token", game.state<Account>().player_auth_token}};
}

// Remembers the account's transfer count at the time of asking. If it was 3 then and is 4 when the
// answer comes, the caller gets an empty answer, whose `error` is "network". The account is held
// by reference and so has to outlive the request.
HttpCallback reading_json(Game& game, ApiCallback on_answer) {
  if (!on_answer) return {};
  const Account& account = game.state<Account>();
  return [&account, asked_after = account.transfers,
          on_answer = std::move(on_answer)](const HttpAnswer& answer) {
    if (!answer.arrived || account.transfers != asked_after) return on_answer({});
    // `body` lives only until the callback returns, and the view handed over points into it; a
    // caller has to copy what it wants to keep.
    const nlohmann::json body = parse_json(answer.body);
    on_answer({.arrived = true, .body = JsonView(body)});
  };
}

std::string api_address(Game& game, std::string_view action) {
  return fmt::format("{}/game/api/{}.php", game.state<ServerAccess>().base_address, action);
}

// The envelope and the action's own parameters; one named like a field of the envelope is left out.
FormFields signed_fields(Game& game, std::string_view action, const FormFields& params) {
  FormFields fields = signed_envelope(game, action);
  for (const auto& param : params) {
    const auto same_name = [&](const auto& field) { return field.first == param.first; };
    // The search covers the parameters already added too, so of two with the same name only the
    // first is sent.
    if (std::none_of(fields.begin(), fields.end(), same_name)) fields.push_back(param);
  }
  return fields;
}

}  // namespace

bool is_safe_server_address(std::string_view address) {
  return is_loopback_address(address) || (is_web_address(address) && address.starts_with("https://"));
}

// The order matters: a lost answer has no body to look into. A body that is no record counts as
// "bad_response", and a missing, empty or non-text `message` as "unknown".
std::string ApiAnswer::error() const {
  if (!arrived) return "network";
  if (!body.is_record() || succeeded()) return "bad_response";
  const std::string message = body["message"].text().value_or("");
  return message.empty() ? "unknown" : message;
}

HttpRequest SendApiRequest(Game& game, std::string_view action, const FormFields& params,
                           ApiCallback on_answer) {
  return game.http.post(api_address(game, action), signed_fields(game, action, params),
                        reading_json(game, std::move(on_answer)));
}

HttpRequest send_api_text_request(Game& game, std::string_view action, const FormFields& params,
                                  HttpCallback on_answer) {
  // Stays empty if the caller gave no callback, so that an empty one is never wrapped and then
  // called.
  HttpCallback guarded;
  if (on_answer) {
    const Account& account = game.state<Account>();
    guarded = [&account, asked_after = account.transfers,
               on_answer = std::move(on_answer)](const HttpAnswer& answer) {
      on_answer(account.transfers == asked_after ? answer : HttpAnswer{});
    };
  }
  return game.http.post(api_address(game, action), signed_fields(game, action, params), std::move(guarded));
}

// Sends the envelope alone, and its callback is not tied to the account: the answer is handed over
// even after a transfer.
HttpRequest send_signed_text_request(Game& game, std::string_view action, HttpCallback on_answer) {
  return game.http.post(api_address(game, action), signed_envelope(game, action), std::move(on_answer));
}

HttpRequest send_unsigned_request(Game& game, std::string_view endpoint, const FormFields& query,
                                  ApiCallback on_answer) {
  return game.http.get(older_endpoint_address(game, endpoint, query),
                       reading_json(game, std::move(on_answer)));
}

// `endpoint` brings its own ".php", unlike an action's name, to which `api_address` adds it.
std::string older_endpoint_address(Game& game, std::string_view endpoint, const FormFields& query) {
  std::string url = fmt::format("{}/game/{}", game.state<ServerAccess>().base_address, endpoint);
  if (!query.empty()) url += '?' + form_encode(query);
  return url;
}

// Replaces the whole record, which also wipes the error of the request before.
void TrackedRequest::begin(HttpRequest sent) {
  *this = {.status = RequestStatus::pending, .request = std::move(sent)};
}

// A success that the caller could not apply ends as an error too, with the reason "bad_response".
void TrackedRequest::finish(const ApiAnswer& answer, bool usable) {
  if (!usable) return fail(answer.error());
  status = RequestStatus::success;
}

void TrackedRequest::fail(std::string reason) {
  status = RequestStatus::error;
  error = std::move(reason);
}

void TrackedRequest::clear_outcome() {
  if (!pending()) *this = {};
}

void TrackedRequest::abandon() {
  request.cancel();
  *this = {};
}

}  // namespace parvaz
