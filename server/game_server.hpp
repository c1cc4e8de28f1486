#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/database.hpp"
#include "server/pass_hashing.hpp"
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
};

// The game's server without its sockets: it turns a request into a JSON answer, in one transaction.
// Any thread may call it; requests are served one at a time.
class GameServer {
 public:
  // Throws DatabaseError when the database cannot be opened.
  explicit GameServer(ServerSettings server_settings);

  // `target` is the path with its query. `address` is the client's, whose share of the pass hashing it is.
  std::string get(std::string_view target);
  std::string post(std::string_view target, std::string_view form_body, const std::string& address = {});

 private:
  std::string serve(std::string_view path, bool posted, std::string_view encoded_fields,
                    const std::string& address);
  HashedPass hash_pass(const Route& route, const RequestForm& form, const std::string& address);

  ServerSettings settings;
  Database db;
  std::mutex one_at_a_time;
  PassHashing hashing;
};

}  // namespace parvaz
