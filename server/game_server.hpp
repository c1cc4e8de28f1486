#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include <memory>
#include <vector>

#include "server/actions/board_places.hpp"
#include "server/database.hpp"
#include "server/pass_hashing.hpp"
#include "server/quotas.hpp"
#include "server/server_call.hpp"

namespace parvaz {

inline constexpr std::size_t largest_request_body = 4 << 20;  // bytes; some 25,000 queued coin events

struct Route;

using ServerClock = std::function<std::int64_t()>;  // UTC seconds

struct ServerSettings {
  std::string database_file;
  std::string signing_key;
  ServerClock utc;                     // the system's clock when empty
  bool durable = true;                 // whether an answer waits until its changes are on the disk
  std::function<void()> after_commit;  // before the answer leaves
  HashingLimits hashing;
  std::int64_t board_seconds = 5;  // how old, by `utc`, the places on a board may be
};

// Who sent a request, as the listener knows it.
struct RequestOrigin {
  std::string address;  // the client's; empty when not known
  DatabaseClock::time_point deadline = DatabaseClock::time_point::max();  // past it, nothing is changed
  // Asked just before a change is committed: false when the client has been cut off, else the client is
  // kept until it has the answer. Without it the deadline alone decides.
  std::function<bool()> keep_for_answer;
};

// The game's server without its sockets: it turns a request into a JSON answer, in one transaction.
// Any thread may call it. Requests that change the database are served one at a time; those that only
// read it run beside them, each on a connection of its own.
class GameServer {
 public:
  // Throws DatabaseError when the database cannot be opened.
  explicit GameServer(ServerSettings server_settings);
  ~GameServer();

  // `target` is the path with its query.
  std::string get(std::string_view target, const RequestOrigin& origin = {});
  std::string post(std::string_view target, std::string_view form_body, const RequestOrigin& origin = {});

 private:
  class Readers;

  std::string serve(std::string_view path, bool posted, std::string_view encoded_fields,
                    const RequestOrigin& origin);
  nlohmann::json serve_writing(const Route& route, const RequestForm& form, const RequestOrigin& origin,
                               HashedPass pass);
  nlohmann::json serve_reading(const Route& route, const RequestForm& form, const RequestOrigin& origin);
  HashedPass hash_pass(const Route& route, const RequestForm& form, const RequestOrigin& origin);
  ServerCall call_on(Database& connection, const RequestForm& form, const RequestOrigin& origin);

  ServerSettings settings;
  Database db;  // the one that writes
  std::timed_mutex one_at_a_time;
  std::unique_ptr<Readers> readers;
  PassHashing hashing;
  RequestQuotas quotas;
  BoardPlaces boards;
};

}  // namespace parvaz
