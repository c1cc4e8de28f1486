#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/database.hpp"

namespace parvaz {

inline constexpr std::size_t largest_request_body = 4 << 20;  // bytes; some 25,000 queued coin events

using ServerClock = std::function<std::int64_t()>;  // UTC seconds

struct ServerSettings {
  std::string database_file;
  std::string signing_key;
  ServerClock utc;      // the system's clock when empty
  bool durable = true;  // whether an answer waits until its changes are on the disk
};

// The game's server without its sockets: it turns a request into a JSON answer, in one transaction.
// Any thread may call it; requests are served one at a time.
class GameServer {
 public:
  // Throws DatabaseError when the database cannot be opened.
  explicit GameServer(ServerSettings server_settings);

  // `target` is the path with its query.
  std::string get(std::string_view target);
  std::string post(std::string_view target, std::string_view form_body);

 private:
  std::string serve(std::string_view path, bool posted, std::string_view encoded_fields);

  ServerSettings settings;
  Database db;
  std::mutex one_at_a_time;
};

}  // namespace parvaz
