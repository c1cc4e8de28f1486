#include "server/local_server.hpp"

#include <cstdio>

#include "engine/log.hpp"
#include "server/secrets.hpp"

namespace parvaz {
namespace {

constexpr int workers = 2;

// Nobody is there to mend a damaged database, so it is set aside. The game then registers anew and brings
// its coins and stars along.
GameServer open_or_start_afresh(const ServerSettings& settings) {
  try {
    return GameServer(settings);
  } catch (const DamagedDatabase& damage) {
    log_warning("[server] setting the database aside: {}", damage.what());
    std::rename(settings.database_file.c_str(), (settings.database_file + ".unreadable").c_str());
    return GameServer(settings);
  }
}

}  // namespace

LocalServer::LocalServer(const std::string& directory, ServerClock clock)
    : key(load_or_make_key(directory + "/server.key")),
      server(open_or_start_afresh(
          {.database_file = directory + "/server.db", .signing_key = key, .utc = clock, .durable = !clock})),
      listener(server, "127.0.0.1", 0, {.workers = workers}) {}

}  // namespace parvaz
