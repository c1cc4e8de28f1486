/*
 * Simulates a network that can delay, lose, repeat or alter requests between the game and a real
 * server on loopback. Transport::start records each request, asks network.fate what becomes of it
 * and puts its arrivals into network.travelling. Transport::collect moves the frame on, delivers
 * the requests that are due and returns the answers that are due. Travelling requests belong to
 * the network, not to the game's transport, so one may still reach the server after its game has
 * restarted.
 */
#include "tests/online/online_test.hpp"

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/net/curl_http.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

// Stands for the server's address, whose port changes with every start.
constexpr std::string_view server_alias = "http://127.0.0.1:1";

// An address ending in /picture.png gives "picture". Without a slash, rfind's npos plus 1 wraps to
// 0 and the whole text is searched for the dot.
std::string action_of(const std::string& url) {
  const std::string file = url.substr(url.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

// Lists no objects, so no network manager runs here until a test calls go_online.
void open_empty_room(Game& game) {
  game.world.open(Room::level1_room, {.size = {1920, 1080}, .view_size = {1920, 1080}});
}

}  // namespace

class TestNetwork::Transport final : public Http {
 public:
  explicit Transport(TestNetwork& test_network) : network(test_network) {}

 private:
  using Inbox = std::multimap<std::int64_t, Finished>;

  void start(RequestId id, HttpQuery query) override {
    const std::string action = action_of(query.url);
    network.sent[action].push_back(query.form_body.value_or(""));
    std::string& agent = network.agents[action].emplace_back();
    for (const auto& [name, value] : query.headers) {
      if (name == "User-Agent") agent = value;
    }
    // The fate is settled once, as the request starts; changing network.fate later does not touch
    // requests already on their way.
    const RequestFate met = network.fate ? network.fate(action) : RequestFate{};
    const bool answered = !met.arrivals.empty() && met.answer_delay != RequestFate::never;
    // A request that arrives but is never answered still takes effect on the server, while the
    // game sees an empty answer after the time-out.
    if (!answered) inbox->emplace(network.frame + timeout_frames, Finished{id, {}});

    for (const int delay : met.arrivals) {
      // Captures copies, the network and a share of the inbox, but not the transport, which may be
      // gone when this runs. The answer then lands in an inbox that nobody reads.
      network.travelling.emplace(network.frame + delay, [=, &net = network, answers = inbox] {
        HttpAnswer answer = net.deliver(query);
        if (met.tamper) met.tamper(answer.body);
        if (met.status) answer.status = *met.status;
        if (answered)
          answers->emplace(net.frame + met.answer_delay, Finished{id, store_download(query, answer)});
      });
    }
  }

  std::vector<Finished> collect() override {
    // A default request started in frame 10 is delivered in frame 11 and its answer handed over in
    // frame 14. Requests due in the same frame go in the order they were sent, as a multimap keeps
    // equal keys in order of insertion.
    ++network.frame;
    auto& travelling = network.travelling;
    while (!travelling.empty() && travelling.begin()->first <= network.frame) {
      travelling.extract(travelling.begin()).mapped()();
    }
    std::vector<Finished> due;
    while (!inbox->empty() && inbox->begin()->first <= network.frame) {
      due.push_back(std::move(inbox->extract(inbox->begin()).mapped()));
    }
    return due;
  }

  TestNetwork& network;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

TestNetwork::TestNetwork() {
  start_server();
}

// Does nothing while a server runs. A restarted one works in the same folder, so it finds the
// earlier database.
void TestNetwork::start_server() {
  if (!server) server = std::make_unique<LocalServer>(folder.path(), [this] { return server_utc.load(); });
}

// Needs a running server for its key, and the network must outlive every transport made from it.
TestServer TestNetwork::connection() {
  return {std::string(server_alias), server->signing_key(),
          [this] { return std::make_unique<Transport>(*this); }};
}

// Addresses in files come first; a stopped server or any other host gives an empty answer. The
// fetch blocks, so the loopback's real speed does not change the count of frames.
HttpAnswer TestNetwork::deliver(HttpQuery query) {
  if (files.contains(query.url)) return {true, 200, files[query.url]};
  if (!server || !query.url.starts_with(server_alias)) return {};
  query.url.replace(0, server_alias.size(), server->address());
  return fetch_blocking(query);
}

TestDevice::TestDevice(TestNetwork& network, std::string saves)
    : Driver({.saves = std::move(saves), .test_server = network.connection()}) {
  open_empty_room(game());
}

void TestDevice::go_online() {
  game().world.spawn(Kind::obj_net_manager);
  step();
}

// The limit lies well above the 1500 frames of the time-out, so unanswered requests end within it.
void TestDevice::settle() {
  EXPECT_TRUE(step_until([this] { return game().http.open_requests() == 0; }, 10'000));
}

void TestDevice::sync() {
  sync_run(game());
  settle();
}

void TestDevice::relaunch() {
  restart();
  open_empty_room(game());
}

// Replaces the whole fate function, so a second call ends the meddling of the first.
void OnlineTest::meddle(std::string action, RequestFate fate) {
  network.fate = [=](const std::string& asked) { return asked == action ? fate : RequestFate{}; };
}

void OnlineTest::answer_with(std::string action, std::string body) {
  meddle(std::move(action), {.tamper = [body](std::string& real) { real = body; }});
}

}  // namespace parvaz
