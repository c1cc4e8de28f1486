#include "server/local_server.hpp"

#include <cstdio>

#include "engine/log.hpp"
#include "server/secrets.hpp"

namespace parvaz {
namespace {

constexpr int workers = 2;

// Nobody is there to mend a damaged database. When the check has not caught it and its copy is gone too, it
// is set aside: the game then registers anew and brings its coins and stars along.
GameServer open_or_start_afresh(const ServerSettings& settings, DatabaseStart& started) {
  try {
    return GameServer(settings);
  } catch (const DamagedDatabase& damage) {
    log_warning("[server] setting the database aside: {}", damage.what());
    std::rename(settings.database_file.c_str(), (settings.database_file + ".unreadable").c_str());
    started = DatabaseStart::afresh;
    return GameServer(settings);
  }
}

ServerSettings settings_for(const std::string& database_file, const std::string& key, ServerClock clock,
                            std::function<void()> after_commit) {
  return {.database_file = database_file,
          .signing_key = key,
          .utc = clock,
          .durable = !clock,
          .after_commit = std::move(after_commit)};
}

}  // namespace

LocalServer::LocalServer(const std::string& directory, ServerClock clock)
    : key(load_or_make_key(directory + "/server.key", KeyRepair::renew)),
      started(check_database(directory + "/server.db")),
      server(open_or_start_afresh(
          settings_for(directory + "/server.db", key, clock, [this] { copier.take(); }), started)),
      copier(directory + "/server.db", !clock),
      listener(server, "127.0.0.1", 0, {.workers = workers}) {}

}  // namespace parvaz
