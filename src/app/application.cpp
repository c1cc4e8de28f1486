/*
 * Builds a running game from the launch options: it settles whether a server is used, makes the
 * game around that connection, loads the saves, installs the online parts and enters the first
 * room. Ownership of the save folder counts twice, first to drop the server and then to end the
 * start after one notice.
 */
#include "app/application.hpp"

#include "app/game_registry.hpp"
#include "app/save_notices.hpp"
#include "campaign/endless/endless_mode.hpp"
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

// A second game on the same saves would start a second server on its database too.
LaunchOptions unless_taken(LaunchOptions options) {
  if (FolderLock::held_elsewhere(options.data_directory)) {
    options.offline = true;
    options.test_server.reset();
  }
  return options;
}

GameSetup setup_for(const LaunchOptions& options, const ServerConnection& connection) {
  return {.assets_directory = assets_directory(),
          .rooms_directory = options.rooms_directory,
          .data_directory = options.data_directory,
          .save_key = std::string{build_settings().save_key},
          .seed = options.seed,
          .utc = options.utc,
          .audio = options.record_sound ? AudioOutput::loopback
                   : options.headless   ? AudioOutput::none
                                        : AudioOutput::device,
          .device = {.headless = options.headless, .online = connection.known_connectivity()},
          .http = connection.make_transport(options),
          .on_save_news = tell_of_save_news};
}

}  // namespace

// Members are built in the order registry, connection, game, so the clock lambda may be called
// only once game stands. setup_for gets the unchanged options; with the folder taken the
// connection has no address, and make_transport tests that before it looks at test_server.
Application::Application(const LaunchOptions& options)
    : registry(make_registry()),
      connection(unless_taken(options), [this] { return game.clock.utc(); }),
      game(registry, setup_for(options, connection)) {
  game.dialogs.set_language([](std::string_view line) { return Label::single_line(line).visual(); }, "باشه");
  // Returning before load_saves means that no save is loaded and no room is entered.
  if (!game.saves.owns_folder()) {
    game.dialogs.show_message(std::string(folder_taken_notice), [this] { game.device.request_quit(); });
    return;
  }
  load_saves(game);
  if (const std::string told = server_start_text(connection.database_start()); !told.empty()) {
    game.dialogs.show_message(told);
  }
  game.state<ServerAccess>() = connection.access();
  battle_records_install(game);
  sync_load_local_auth(game);
  coin_ledger_init(game);
  install_endless_mode(game);
  game.world.go_to(Room::room831);
  game.world.finish_frame();
}

}  // namespace parvaz
