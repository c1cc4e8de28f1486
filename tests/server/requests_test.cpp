#include "engine/net/curl_http.hpp"
#include "engine/random.hpp"
#include "server/http_listener.hpp"
#include "server/local_server.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

using ServerRequests = ServerTest;

TEST_F(ServerRequests, TheEnvelopeIsChecked) {
  const auto with_field = [&](std::size_t index, std::string value) {
    FormFields fields = envelope(anna, "restore");
    fields[index].second = std::move(value);
    return post("restore", form_encode(fields))["message"];
  };
  EXPECT_EQ(with_field(0, "another phone"), "bad_signature");
  EXPECT_EQ(with_field(1, std::to_string(now + 1)), "bad_signature");
  EXPECT_EQ(with_field(2, "another nonce"), "bad_signature");
  EXPECT_EQ(with_field(3, ""), "bad_signature");
  EXPECT_EQ(with_field(4, ""), "invalid_token");
  EXPECT_EQ(post("sync", form_encode(envelope(anna, "restore")))["message"], "bad_signature");
  EXPECT_EQ(ask({"another phone", anna.token}, "restore")["message"], "invalid_token");

  const std::string body = form_encode(envelope(anna, "restore"));
  EXPECT_EQ(post("restore", body)["status"], "success");
  EXPECT_EQ(post("restore", body)["message"], "replayed");
  now += 25 * 3600;
  EXPECT_EQ(post("restore", body)["message"], "bad_time");
}

TEST_F(ServerRequests, MalformedInputChangesNothing) {
  const json good = coin_event("good", 100);
  const auto sync_with = [&](std::size_t index, std::string value) {
    FormFields fields = sync_fields({good});
    fields[index].second = std::move(value);
    return fields;
  };
  const std::pair<const char*, FormFields> cases[] = {
      {"sync", {}},
      {"sync", sync_fields({good, coin_event("text", "5")})},
      {"sync", sync_fields({good, coin_event("fraction", 1.5)})},
      {"sync", sync_fields({good, coin_event("huge", 18'000'000'000'000'000'000u)})},
      {"sync", sync_fields({good, coin_event("", 5)})},
      {"sync", sync_fields({good, 7})},
      {"sync", sync_fields({good}, {{{"n", 78}, {"esy", 1}, {"hard", 0}, {"vhard", 0}}})},
      {"sync", sync_fields({good}, {{{"n", 2}, {"esy", 4}, {"hard", 0}, {"vhard", 0}}})},
      {"sync", sync_with(1, std::string(100'000, '['))},
      {"sync", sync_with(2, "{}")},
      {"update",
       {{"avatar_id", "1; DROP TABLE accounts"}, {"jet_id", "1"}, {"score", "1"}, {"minutes", "1"}}},
      {"backup", {{"action", "push"}, {"payload", "{\"v\":"}}},
      {"backup", {{"action", "push"}, {"payload", json{{"v", std::string(70'000, 'x')}}.dump()}}},
      {"fuel_buy", {{"coin_events", json::array({good}).dump()}, {"pack_id", "p7"}, {"purchase_id", "1"}}},
      {"battle_start", {{"opponent_id", "x"}}},
      {"weekly_submit", {{"score", "-5"}}},
      {"grants_ack", {{"ids", "1) OR (1"}}},
      {"restore", {{"token", "a second one"}}},
      {"../restore", {}},
  };
  const json before = ask(anna, "restore");
  for (const auto& [action, params] : cases) {
    SCOPED_TRACE(action + form_encode(params).substr(0, 200));
    const json answer = ask(anna, action, params);
    EXPECT_EQ(answer["status"], "error");
    EXPECT_NE(answer["message"], "server_error");
    EXPECT_EQ(ask(anna, "restore"), before);
  }
  EXPECT_EQ(ask(anna, "sync", sync_fields({good}))["coins"], 100);
}

TEST_F(ServerRequests, MangledBodiesAreAnsweredInJson) {
  Random random(5);
  for (int round = 0; round < 2000; ++round) {
    std::string body =
        form_encode(envelope(anna, "sync")) + '&' + form_encode(sync_fields({coin_event("a", 5)}));
    body[random.bits() % body.size()] = random.pick({'%', '&', '=', '\0', '\xFF', '"', '9'});
    if (random.chance(0.3)) body.resize(random.bits() % body.size());
    ASSERT_NE(post("sync", body)["message"], "server_error") << body;
  }
}

TEST_F(ServerRequests, SecretsAreStoredAsHashes) {
  ask(anna, "recovery_set", {{"pass", "my long pass"}});
  const std::string stored = *read_file(folder.file("db")) + *read_file(folder.file("db-wal"));
  EXPECT_NE(stored.find(ask(anna, "restore")["account_code"].get<std::string>()), stored.npos);
  for (const std::string& secret : {anna.device, anna.token, std::string("my long pass")}) {
    EXPECT_EQ(stored.find(secret), stored.npos) << secret;
  }
}

TEST_F(ServerRequests, TheListenerTakesLongQueuesButCapsBodies) {
  const HttpListener listener(server, "127.0.0.1", 0, 1);
  const auto fetch = [&](std::string_view path, std::optional<std::string> body) {
    const HttpAnswer answer =
        fetch_blocking({fmt::format("http://127.0.0.1:{}{}", listener.port(), path), body});
    return json::parse(answer.body);
  };
  std::vector<json> events;
  for (int n = 0; n < 5000; ++n) events.push_back(coin_event(std::to_string(n).c_str(), 2));
  const std::string body = form_encode(envelope(anna, "sync")) + '&' + form_encode(sync_fields(events));

  EXPECT_EQ(fetch("/game/api/sync.php", body + "&pad=" + std::string(largest_request_body, 'x'))["message"],
            "too_large");
  EXPECT_EQ(fetch("/game/api/sync.php", body)["coins"], 10'000);
  EXPECT_EQ(fetch("/game/api/sync.php", std::nullopt)["message"], "unknown_action");
  EXPECT_THROW(HttpListener(server, "127.0.0.1", listener.port(), 1), std::runtime_error);
}

TEST(LocalServerStart, KeepsItsKeyAndSetsADamagedDatabaseAside) {
  const TemporaryDirectory folder;
  const std::string key = LocalServer(folder.path()).signing_key();
  EXPECT_EQ(key.size(), 49u);

  const std::string rubble(4096, 'x');
  replace_file(folder.file("server.db"), rubble);
  EXPECT_EQ(LocalServer(folder.path()).signing_key(), key);
  EXPECT_EQ(read_file(folder.file("server.db.unreadable")), rubble);
}

}  // namespace
}  // namespace parvaz
