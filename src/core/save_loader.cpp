/*
 * Runs the loaders one after another, once per `Game` state, then stamps the version file.
 */
#include "core/save_loader.hpp"

#include <utility>

#include "core/save_files.hpp"
#include "core/single_value.hpp"

namespace parvaz {
namespace {

constexpr int save_version = 3;

struct SaveSystem {
  bool save_system_ready = false;
};

}  // namespace

void load_saves(Game& game) {
  // The flag is set before the first loader runs, so a nested call returns at once too.
  if (std::exchange(game.state<SaveSystem>().save_system_ready, true)) return;
  load_milestones(game);
  load_profile(game);
  load_records(game);
  load_wallet(game);
  load_fleet(game);
  load_settings(game);
  load_progress(game);
  save_single_value(game, "save_version.dat", "ver", save_version);
}

}  // namespace parvaz
