/*
 * Sends a game server forged, malformed, oversized, slow and late requests and checks both the
 * answer and what is left in its database. Many tests build a signed envelope, spoil one part of
 * it and post it; others go over real sockets to an HttpListener on a port that the system picks.
 * For those, post_from builds on exchange and connect_from, so that a test can choose the client's
 * address and write the HTTP by hand. Tests move `now` to make the server's time pass, while
 * request deadlines run on the steady clock.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "core/older_token.hpp"
#include "engine/net/curl_http.hpp"
#include "engine/random.hpp"
#include "server/http_listener.hpp"
#include "server/local_server.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

using ServerRequests = ServerTest;

// A connection to the port from a local address of the client's choosing.
int connect_from(int port, const char* source) {
  // Binding before connecting is what sets the address that the server sees; the local port stays
  // 0, so the system picks a free one. The caller owns the socket: exchange closes it, and a test
  // that does not use exchange closes it itself.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, source, &local.sin_addr);
  EXPECT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
  sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
  EXPECT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&peer), sizeof peer), 0);
  return sock;
}

// Sends the request and returns all that comes back until the server closes the connection.
std::string exchange(int sock, const std::string& request) {
  ::send(sock, request.data(), request.size(), MSG_NOSIGNAL);
  // An answer may arrive in several pieces, so they are gathered until recv gives 0 or an error. A
  // server that kept the connection open would hold the test here.
  std::string answer;
  std::array<char, 4096> block{};
  for (ssize_t got; (got = ::recv(sock, block.data(), block.size(), 0)) > 0;)
    answer.append(block.data(), got);
  ::close(sock);
  return answer;
}

TEST_F(ServerRequests, TheEnvelopeIsChecked) {
  // Changes one field after signing, so the signature no longer fits what it covers. The index
  // follows the order in which envelope lays out its fields.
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
  // A signature made for one action does not serve another, and on the next line a token does not
  // serve a device other than its own, even in an envelope signed for that device.
  EXPECT_EQ(post("sync", form_encode(envelope(anna, "restore")))["message"], "bad_signature");
  EXPECT_EQ(ask({"another phone", anna.token}, "restore")["message"], "invalid_token");

  // One body is sent three times: accepted, refused as a repeat, and a day and an hour later
  // refused for its age instead.
  const std::string body = form_encode(envelope(anna, "restore"));
  EXPECT_EQ(post("restore", body)["status"], "success");
  EXPECT_EQ(post("restore", body)["message"], "replayed");
  now += 25 * 3600;
  EXPECT_EQ(post("restore", body)["message"], "bad_time");
}

TEST_F(ServerRequests, MalformedInputChangesNothing) {
  const json good = coin_event("good", 100);
  // Spoils one of the sync fields by position and leaves the others as they were.
  const auto sync_with = [&](std::size_t index, std::string value) {
    FormFields fields = sync_fields({good});
    fields[index].second = std::move(value);
    return fields;
  };
  // Most of the sync cases put a good event beside the bad part, so a server that applied a batch
  // piece by piece would be caught. The huge amount, 18 * 10^18, fits an unsigned 64-bit integer
  // but not a signed one, whose limit is about 9.2 * 10^18.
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
  // The whole restore answer serves as a snapshot and is compared after each case. The message
  // must also differ from server_error: bad input has to be recognised, not merely fail somewhere
  // inside.
  const json before = ask(anna, "restore");
  for (const auto& [action, params] : cases) {
    SCOPED_TRACE(action + form_encode(params).substr(0, 200));
    const json answer = ask(anna, action, params);
    EXPECT_EQ(answer["status"], "error");
    EXPECT_NE(answer["message"], "server_error");
    EXPECT_EQ(ask(anna, "restore"), before);
  }
  // The good event still pays its 100 coins, so none of the refused batches had recorded its id as
  // used.
  EXPECT_EQ(ask(anna, "sync", sync_fields({good}))["coins"], 100);
}

TEST_F(ServerRequests, MangledBodiesAreAnsweredInJson) {
  // A fixed seed repeats the same choices on each run, so a failure can be found again.
  Random random(5);
  for (int round = 0; round < 2000; ++round) {
    // Each round takes a new envelope, as a used one would be refused as replayed before its
    // fields mattered.
    std::string body =
        form_encode(envelope(anna, "sync")) + '&' + form_encode(sync_fields({coin_event("a", 5)}));
    // One byte is overwritten, and in about three rounds of ten the body is also cut, possibly to
    // nothing. The result may still be valid, so any answer but server_error passes.
    body[random.bits() % body.size()] = random.pick({'%', '&', '=', '\0', '\xFF', '"', '9'});
    if (random.chance(0.3)) body.resize(random.bits() % body.size());
    ASSERT_NE(post("sync", body)["message"], "server_error") << body;
  }
}

TEST_F(ServerRequests, SecretsAreStoredAsHashes) {
  ask(anna, "recovery_set", {{"pass", "my long pass"}});
  // Recent commits can still be in the write-ahead log alone, so both files are searched.
  const std::string stored = *read_file(folder.file("db")) + *read_file(folder.file("db-wal"));
  // The account code is stored as it is and must be found; this shows that the search reaches the
  // account's data, without which the absences below would prove nothing.
  EXPECT_NE(stored.find(ask(anna, "restore")["account_code"].get<std::string>()), stored.npos);
  for (const std::string& secret : {anna.device, anna.token, std::string("my long pass")}) {
    EXPECT_EQ(stored.find(secret), stored.npos) << secret;
  }
}

TEST_F(ServerRequests, TheListenerTakesLongQueuesButCapsBodies) {
  const HttpListener listener(server, "127.0.0.1", 0, {.workers = 1});
  const auto fetch = [&](std::string_view path, std::optional<std::string> body) {
    const HttpAnswer answer =
        fetch_blocking({fmt::format("http://127.0.0.1:{}{}", listener.port(), path), body});
    return json::parse(answer.body);
  };
  std::vector<json> events;
  // 5000 events of 2 coins each make the 10,000 expected below.
  for (int n = 0; n < 5000; ++n) events.push_back(coin_event(std::to_string(n).c_str(), 2));
  const std::string body = form_encode(envelope(anna, "sync")) + '&' + form_encode(sync_fields(events));

  // The padding alone is as long as the largest body, so the whole is over the limit. The same
  // envelope is accepted on the next request, so the refusal did not use up its nonce.
  EXPECT_EQ(fetch("/game/api/sync.php", body + "&pad=" + std::string(largest_request_body, 'x'))["message"],
            "too_large");
  EXPECT_EQ(fetch("/game/api/sync.php", body)["coins"], 10'000);
  EXPECT_EQ(fetch("/game/api/sync.php", std::nullopt)["message"], "unknown_action");
  // A port already in use makes the constructor throw.
  EXPECT_THROW(HttpListener(server, "127.0.0.1", listener.port(), {.workers = 1}), std::runtime_error);
}

TEST_F(ServerRequests, ASeparatorInASignedFieldAndAnOverflowingBalanceAreRefused) {
  // "a|b" and "c" would be signed as "a" and "b|c".
  const TestPlayer split{"anna's|phone"};
  FormFields fields = envelope(split, "register");
  // Added after signing, yet the answer is bad_request and not bad_signature: the separator is
  // looked for before the signature is compared.
  fields[2].second = "x|" + fields[2].second;
  EXPECT_EQ(post("register", form_encode(fields))["message"], "bad_request");
  EXPECT_EQ(ask(split, "register")["message"], "bad_request");

  // The limit itself is allowed, one coin more is not. The spending that follows starts from
  // 2,000,000,000 and gives 1,999,999,995, so the refused event left the balance alone.
  EXPECT_EQ(ask(anna, "sync", sync_fields({coin_event("most", 2'000'000'000)}))["coins"], 2'000'000'000);
  EXPECT_EQ(ask(anna, "sync", sync_fields({coin_event("one more", 1)}))["message"], "bad_request");
  EXPECT_EQ(ask(anna, "sync", sync_fields({coin_event("spent", -5)}))["coins"], 1'999'999'995);
}

TEST_F(ServerRequests, PassHashingIsRationedAndHoldsUpNoOtherRequest) {
  ask(anna, "recovery_set", {{"pass", "my long pass"}});
  const std::string code = ask(anna, "restore")["account_code"];
  // Each guess names a new device, so that the limit met is the address's and not a device's.
  const auto recover = [&](const std::string& device) {
    return ask({device}, "recover", {{"account_code", code}, {"pass", "a wrong pass"}})["message"];
  };
  std::atomic<bool> hashing = true;
  std::atomic<int> synced = 0;
  std::thread looping([&] {
    for (int round = 0; round < 4; ++round) recover(fmt::format("guesser {}", round));
    hashing = false;
  });
  while (hashing) {
    ask(anna, "sync");
    ++synced;
  }
  looping.join();
  EXPECT_GT(synced, 20);  // a sync takes far less than a hash

  // Ten hashes a minute for one address.
  for (int round = 5; round < 10; ++round)
    EXPECT_EQ(recover(fmt::format("guesser {}", round)), "invalid_code");
  // Setting the pass took one hash, the thread four and the loop above five, which makes ten; this
  // would be the eleventh.
  EXPECT_EQ(recover("guesser 10"), "too_many_attempts");
}

TEST_F(ServerRequests, TheListenerCutsOffSlowClientsAndCapsEachAddress) {
  // Eight workers are more than the four slow clients, so what closes the connections is the cap
  // of three or the deadline, not a lack of workers.
  const HttpListener listener(
      server, "127.0.0.1", 0,
      {.workers = 8, .whole_request = std::chrono::milliseconds(1500), .connections_per_address = 3});
  // Whether the server closes the connection within the time, while the client sends a byte at a time.
  const auto closed_within = [](int sock, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    // A byte goes out at least every 300 ms or so, which would keep an idle timeout from ever
    // firing; only a deadline for the whole request ends this. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a signal that would end the test.
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
      std::array<char, 64> answer{};
      if (::send(sock, "P", 1, MSG_NOSIGNAL) < 0) return true;
      pollfd waiting{.fd = sock, .events = POLLIN};
      if (::poll(&waiting, 1, 300) > 0 && ::recv(sock, answer.data(), answer.size(), MSG_DONTWAIT) <= 0) {
        return true;
      }
    }
    return false;
  };
  const auto closed_now = [](int sock) {
    char byte = 0;
    // Without waiting, recv gives 0 for a connection closed by the peer and -1 for one that is
    // open but silent.
    return ::recv(sock, &byte, 1, MSG_DONTWAIT) == 0;
  };
  std::vector<int> slow;
  for (int n = 0; n < 4; ++n) slow.push_back(connect_from(listener.port(), "127.0.0.2"));
  // Time enough for the listener to turn away the fourth connection, and well short of the 1500 ms
  // deadline, so that only the cap can have closed one.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(std::ranges::count_if(slow, closed_now), 1);            // over the cap
  for (const int sock : slow) EXPECT_TRUE(closed_within(sock, 3));  // past the deadline
  for (const int sock : slow) ::close(sock);

  // Comes from another address, as the cap is counted per address. The Range header asks for four
  // bytes, but the answer must be a plain 200 with no partial content.
  const std::string answer = exchange(
      connect_from(listener.port(), "127.0.0.3"),
      "GET /game/weekly_claim_reward.php?device_id=x HTTP/1.1\r\nHost: a\r\nRange: bytes=0-3\r\n\r\n");
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
  EXPECT_EQ(answer.find("Content-Range"), std::string::npos) << answer;
}

TEST(LocalServerStart, KeepsItsKeyAndSetsADamagedDatabaseAside) {
  const TemporaryDirectory folder;
  // The server is a temporary that ends with this statement, so it no longer has the database open
  // when the file is overwritten below.
  const std::string key = LocalServer(folder.path()).signing_key();
  EXPECT_EQ(key.size(), 49u);

  const std::string rubble(4096, 'x');
  replace_file(folder.file("server.db"), rubble);
  // The same key comes back although the database was replaced, so the key does not depend on
  // server.db; the damaged file is kept byte for byte under its new name.
  EXPECT_EQ(LocalServer(folder.path()).signing_key(), key);
  EXPECT_EQ(read_file(folder.file("server.db.unreadable")), rubble);
}

}  // namespace
}  // namespace parvaz

namespace parvaz {
namespace {

// Past its deadline, or once the listener has cut its client off, a request is taken back; a request that
// the listener keeps for its answer commits.
TEST_F(ServerRequests, ARequestPastItsDeadlineChangesNothing) {
  const auto late = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  const auto in_time = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The deadline and keep_for_answer must both allow the commit: a late request times out even if
  // the listener would keep it, and a timely one does if the listener would not.
  const struct {
    RequestOrigin origin;
    json message;
    int coins;
  } cases[] = {
      {{.deadline = late}, "timeout", 0},
      {{.deadline = late, .keep_for_answer = [] { return true; }}, "timeout", 0},
      {{.deadline = in_time, .keep_for_answer = [] { return false; }}, "timeout", 0},
      {{.deadline = in_time, .keep_for_answer = [] { return true; }}, nullptr, 50},
  };
  int round = 0;
  for (const auto& [origin, message, coins] : cases) {
    SCOPED_TRACE(++round);
    // Each round has an event id of its own, so the sum below shows what this request alone left
    // behind.
    const std::string body =
        form_encode(envelope(anna, "sync")) + '&' +
        form_encode(sync_fields({coin_event(fmt::format("event {}", round).c_str(), 50)}));
    EXPECT_EQ(json::parse(server.post("/game/api/sync.php", body, origin))["message"], message);
    // Read from the table, because an answer of "timeout" does not show that the change was
    // undone. The sum over no rows is NULL, which coalesce turns into 0.
    EXPECT_EQ(db.number("SELECT coalesce(sum(delta), 0) FROM coin_events WHERE id = ?",
                        fmt::format("event {}", round)),
              coins);
  }
}

// A registration that is taken back, as past its deadline, leaves the address its share of new accounts.
TEST_F(ServerRequests, ARegistrationPastItsDeadlineLeavesTheAddressItsShare) {
  const auto late = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  // Uses one address throughout and gives null for success, so that outcomes compare as messages
  // do.
  const auto registered = [&](const char* device, RequestOrigin origin) {
    origin.address = "10.8.0.1";
    const json answer = json::parse(
        server.post("/game/api/register.php", form_encode(envelope({device}, "register")), origin));
    return answer["status"] == "success" ? json(nullptr) : answer["message"];
  };
  // If late attempts counted, these twenty would use up the share and the first phone below would
  // be refused. Instead twenty phones get in and the next is turned away.
  for (int n = 0; n < 20; ++n) EXPECT_EQ(registered("a slow start", {.deadline = late}), "timeout");
  for (int n = 0; n < 20; ++n) EXPECT_EQ(registered(fmt::format("phone {}", n).c_str(), {}), nullptr);
  EXPECT_EQ(registered("one too many", {}), "too_many_attempts");
}

// Reading requests run on connections of their own: an operator's long change holds up no board.
TEST_F(ServerRequests, ReadsDoNotWaitForTheWriter) {
  ask(anna, "sync", sync_fields({}, {}, 300));
  // Takes the database's write lock on the test's own connection and holds it until the rollback,
  // so a request that needed to write would have to wait.
  db.run_script("BEGIN IMMEDIATE");
  const auto start = std::chrono::steady_clock::now();
  // The token is made from the plain device name, while the address carries it percent-encoded;
  // both use the same `now`.
  const std::string token = older_token(older_keys(key), "anna's phone", now);
  const json rows = json::parse(server.get(fmt::format(
      "/game/Ranking.php?type=Score&device_id=anna%27s%20phone&TimeStamp={}&Token={}", now, token)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // Comes before the ASSERT, which leaves the test on failure and would otherwise leave the
  // transaction open.
  db.run_script("ROLLBACK");
  ASSERT_TRUE(rows.is_array()) << rows.dump();
  EXPECT_EQ(rows.back()["Score"], 300);
}

}  // namespace
}  // namespace parvaz

namespace parvaz {
namespace {

// Posts a form from a local address with a header X-Real-IP, and returns the answer's body.
json post_from(int port, const char* source, const std::string& told, std::string_view action,
               const std::string& body) {
  // Content-Length tells the server where the body ends, since the client does not close its side.
  const std::string answer =
      exchange(connect_from(port, source),
               fmt::format("POST /game/api/{}.php HTTP/1.1\r\nHost: a\r\nX-Real-IP: {}\r\nContent-Type: "
                           "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                           action, told, body.size(), body));
  // The JSON starts after the blank line that ends the headers, whose four characters are skipped.
  return json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
}

// The registrations of one address are rationed; behind the proxy, by the address that the proxy names, also
// to a server that listens on IPv4 and IPv6 alike and so sees the proxy's IPv4 address mapped into IPv6.
TEST_F(ServerRequests, TheClientsAddressIsTakenFromTheTrustedProxyAlone) {
  int round = 0;
  for (const char* host : {"127.0.0.1", "::"}) {
    SCOPED_TRACE(host);
    ++round;
    const HttpListener listener(server, host, 0, {.trusted_proxy = "127.0.0.1"});
    // Tries 25 new devices, five more than one address may register, and returns how many got in.
    // With `varied` each names an address of its own in the header, otherwise all name the same
    // one.
    const auto registered = [&](const char* source, bool varied) {
      int made = 0;
      for (int n = 0; n < 25; ++n) {
        const TestPlayer device{fmt::format("{} {} device {} {}", host, source, varied, n)};
        const std::string told =
            varied ? fmt::format("10.7.{}.{}", 2 * round, n) : fmt::format("10.7.{}.1", 2 * round + 1);
        made += post_from(listener.port(), source, told, "register",
                          form_encode(envelope(device, "register")))["status"] == "success";
      }
      return made;
    };
    EXPECT_EQ(registered("127.0.0.1", true), 25);   // the proxy's clients, each its own
    EXPECT_EQ(registered("127.0.0.1", false), 20);  // one client of the proxy
    // The varied headers would let all 25 in if they were believed; 20 shows that the connection's
    // own address was counted. It changes with the round because the first one's share is spent.
    EXPECT_EQ(registered(round == 1 ? "127.0.0.5" : "127.0.0.6", true),
              20);  // a stranger's header counts for nothing
  }
}

}  // namespace
}  // namespace parvaz
