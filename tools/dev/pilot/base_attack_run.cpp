/*
 * Goes from the hub to a rival's base by taps, one screen after another: each stage waits, within
 * a frame limit, for the room or object that the next tap needs, and most stages that time out end
 * the attack with the stage's name as its failure. The seed picks the rival through the server's
 * database, and a search by name replaces another one that came up first. fly_battle then flies
 * the battle, and the reward is the coins gained from just after it until the victory screen has
 * been left.
 */
#include "dev/pilot/base_attack_run.hpp"

#include <fmt/core.h>

#include <optional>

#include "base/battle/attack_clock.hpp"
#include "base/battle/rival_search.hpp"
#include "base/operations_hub.hpp"
#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "mission/overlay/overlay.hpp"
#include "server/database.hpp"

namespace parvaz {
namespace {

// In frames. The first two are limits on a wait that ends early once its condition holds;
// payout_frames is stepped in full.
constexpr int start_up_frames = 900;
constexpr int patience = 900;
constexpr int payout_frames = 150;
constexpr int attack_card = 0;
// The seeded rivals that the pilot meets, by their strength, the weakest first.
constexpr std::int64_t fought_bots[]{1, 2, 3, 4, 5, 6, 7, 8};

// Taps the first action in this order that has a button on the screen, so going on is preferred to
// the menu. False without an overlay or without such a button.
bool tap_end_screen(Driver& driver) {
  Game& game = driver.game();
  const auto* overlay = game.world.first<Overlay>(Kind::win_obj1);
  if (!overlay) return false;
  for (const OverlayAction action :
       {OverlayAction::go_on, OverlayAction::skip, OverlayAction::levels, OverlayAction::menu}) {
    const std::optional<Vec2> button = overlay->layout().place_of(action, game.screen.gui_size());
    if (!button) continue;
    driver.tap(*button);
    return true;
  }
  return false;
}

// The seeded rival of the seed, from the weakest to the strongest in turn; empty without the game's own
// server.
std::string rival_of_seed(Game& game, std::uint64_t seed) {
  const std::string file = game.saves.path_of("server.db");
  if (!file_exists(file)) return {};
  Database server{file, false};
  // Seed 1 gives id 1 and seed 8 gives id 8; seed 9 starts again at 1, since (9 - 1) % 8 is 0.
  const std::int64_t id = fought_bots[(seed - 1) % std::size(fought_bots)];
  SqlRows row = server.query("SELECT name FROM base_bots WHERE id = ?", id);
  return row.next() ? row.text(0) : std::string{};
}

}  // namespace

std::string BaseAttackReport::json() const {
  if (!failure.empty()) return fmt::format(R"({{"failed":"{}"}})", failure);
  return fmt::format(R"({{"won":{},"stars":{},"frames":{},"reward":{}}})", won, stars, frames, reward);
}

BaseAttackReport attack_rival_base(Driver& driver) {
  Game& game = driver.game();
  World& world = game.world;
  BaseAttackReport report;
  const auto fail = [&](const char* where) {
    report.failure = where;
    return report;
  };
  driver.step_until([&] { return world.room() == Room::room4 && !world.exists(Kind::load_obj_splash); },
                    start_up_frames);
  driver.open(Room::room_network_online);
  driver.step(60);
  driver.tap(hub_card_boxes(game.screen.gui_size())[attack_card].centre());
  if (!driver.step_until([&] { return world.room() == Room::room_serch_online; }, patience))
    return fail("hub");

  const auto rival_shown = [&] {
    const auto* search = world.first<RivalSearch>(Kind::obj_find_rival_controller);
    return search && search->attack_button();
  };
  driver.step(30);
  // No tap if a rival is already shown; otherwise up to three, each with its own wait. The loop
  // must stop at the first rival, because the same main button is tapped further down to attack.
  for (int tries = 0; tries < 3 && !rival_shown(); ++tries) {
    driver.tap(search_layout(game.screen.gui_size()).main_button.centre());
    driver.step_until(rival_shown, patience);
  }
  if (!rival_shown()) return fail("search");
  // Each seed meets its own rival, found by name.
  const auto* search = world.first<RivalSearch>(Kind::obj_find_rival_controller);
  if (const std::string name = rival_of_seed(game, driver.seed());
      !name.empty() && search->rival_card().name != name) {
    driver.tap(search_layout(game.screen.gui_size()).friends_button.centre());
    driver.step(5);
    game.input.set_typed_text(name);
    driver.step();
    driver.press(Key::enter);
    // The attack button alone proves nothing here, as the earlier rival had one too; the name
    // tells the two apart.
    if (!driver.step_until([&] { return search->rival_card().name == name && search->attack_button(); },
                           patience))
      return fail("name search");
  }
  driver.tap(search_layout(game.screen.gui_size()).main_button.centre());
  if (!driver.step_until([&] { return world.room() == Room::desghi_room_attack; }, patience))
    return fail("intro");
  if (!driver.step_until([&] { return world.exists(Kind::obj_airplane) && !inactive(game); }, patience)) {
    return fail("battle start");
  }

  const BattleReport flown = fly_battle(driver);
  report.frames = flown.frames;
  report.won = world.exists(Kind::win_obj1);
  report.stars = report.won ? battle_state(game).win_star : 0;
  // A lost battle is not a failure: the report goes back with its frames, no stars and no reward.
  if (!report.won) return report;
  // Read before the payout frames, so that coins paid during them count as well as those that the
  // button collects: 500 here and 620 at the end make a reward of 120.
  const int coins_before = game.state<Wallet>().coin1;
  driver.step(payout_frames);
  if (!tap_end_screen(driver)) return fail("victory");
  driver.step_until([&] { return world.room() == Room::room_serch_online; }, patience);
  report.reward = game.state<Wallet>().coin1 - coins_before;
  return report;
}

}  // namespace parvaz
