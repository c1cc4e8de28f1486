/*
 * Gives each server test its own GameServer on a database in a temporary folder, with one player
 * already enrolled. A test calls ask, which wraps its fields in a signed envelope, posts them as a
 * form and parses the JSON answer. The server reads its time from a field here, so a test moves
 * now to let time pass.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/url.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/files.hpp"
#include "server/game_server.hpp"

namespace parvaz {

using nlohmann::json;

struct TestPlayer {
  std::string device;
  std::string token;
};

// A server on a fresh database and a clock that the test sets, and hand-made requests to it.
class ServerTest : public testing::Test {
 protected:
  static constexpr const char* key = "the_signing_key";

  FormFields envelope(const TestPlayer& player, std::string_view action) {
    const std::string nonce = std::to_string(++requests);
    // The key stands at both ends of the signed text, which covers neither the token nor the
    // fields added later. The counter makes each nonce new even while the clock stands still.
    return {{"device_id", player.device},
            {"ts", std::to_string(now)},
            {"nonce", nonce},
            {"sig", sha1_hex(fmt::format("{0}|{1}|{2}|{3}|{4}|{0}", key, action, player.device, now, nonce))},
            {"token", player.token}};
  }

  json post(std::string_view action, const std::string& body, const std::string& address = {}) {
    return json::parse(server.post(fmt::format("/game/api/{}.php", action), body, {address}));
  }

  json ask(const TestPlayer& player, std::string_view action, const FormFields& params = {}) {
    return ask_from({}, player, action, params);
  }

  // As a client at that address.
  json ask_from(const std::string& address, const TestPlayer& player, std::string_view action,
                const FormFields& params = {}) {
    FormFields fields = envelope(player, action);
    fields.insert(fields.end(), params.begin(), params.end());
    return post(action, form_encode(fields), address);
  }

  TestPlayer enrol(const std::string& device, const std::string& address = {}) {
    // Registers with an empty token; at throws if the answer holds no auth_token.
    return {device, ask_from(address, {device}, "register").at("auth_token")};
  }

  static json coin_event(const char* id, json delta) {
    return {{"id", id}, {"delta", delta}, {"reason", "test"}};
  }

  static FormFields sync_fields(const std::vector<json>& events, const std::vector<json>& levels = {},
                                int score = 0) {
    return {{"coin_events", json(events).dump()},
            {"levels", json(levels).dump()},
            {"profile", json{{"avatar_id", 1}, {"jet_id", 2}, {"minutes", 3}, {"score", score}}.dump()}};
  }

  std::int64_t now = 1'800'000'000;
  int requests = 0;
  // Fields are built in this order: the folder before the server that opens a file in it, and anna
  // last, since enrolling needs the server, clock and counter.
  TemporaryDirectory folder;
  GameServer server{{folder.file("db"), key, [this] { return now; }, false}};
  Database db{folder.file("db"), false};  // as an operator would open it
  TestPlayer anna = enrol("anna's phone");
};

}  // namespace parvaz
