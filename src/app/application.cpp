#include "app/application.hpp"

#include "app/game_registry.hpp"
#include "core/rooms.hpp"
#include "core/save_loader.hpp"
#include "core/text/label.hpp"
#include "engine/game_setup.hpp"
#include "engine/platform/build_settings.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/paths.hpp"
#include "engine/world/world.hpp"
#include "online/account.hpp"
#include "online/battle_records.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

GameSetup setup_for(const LaunchOptions& options, const ServerConnection& connection) {
  return {.assets_directory = assets_directory(),
          .data_directory = options.data_directory,
          .save_key = std::string{build_settings().save_key},
          .seed = options.seed,
          .utc = options.utc,
          .audio = options.record_sound ? AudioOutput::loopback
                   : options.headless   ? AudioOutput::none
                                        : AudioOutput::device,
          .device = {.headless = options.headless, .online = connection.known_connectivity()},
          .http = connection.make_transport(options)};
}

}  // namespace

Application::Application(const LaunchOptions& options)
    : registry(make_registry()),
      connection(options, [this] { return game.clock.utc(); }),
      game(registry, setup_for(options, connection)) {
  game.dialogs.set_language([](std::string_view line) { return Label::single_line(line).visual(); }, "باشه");
  load_saves(game);
  game.state<ServerAccess>() = connection.access();
  battle_records_install(game);
  sync_load_local_auth(game);
  coin_ledger_init(game);
  game.world.go_to(Room::room831);
  game.world.finish_frame();
}

}  // namespace parvaz
