/*
 * Drives one duel from the main menu to its settled coins and measures it. The steps run in a
 * fixed order, with waits for the room or object that the next taps need, and a failure to reach
 * the lobby or the battle ends the run early with the report as filled so far. The wallet is read
 * before the search and again after the wait for the coin queue to empty, so the two readings span
 * the whole duel.
 */
#include "dev/pilot/duel_run.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "dev/pilot/menu_walker.hpp"
#include "duel/lobby/duel_lobby.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/modes/mode_select_layout.hpp"
#include "online/coin_ledger.hpp"
#include "online/ranks/ranks.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

constexpr int patience = 30 * frames_per_second;
constexpr int duel_card_score = 1200;
constexpr int captain = 15;
constexpr int battle_frames = 10 * 60 * frames_per_second;
constexpr int end_screen_frames = 120;
constexpr int sync_patience = 200 * frames_per_second;

}  // namespace

// A doubled brace stands for a literal one in fmt, so the outer pairs open and close the object;
// the bool prints as true or false, which JSON takes unquoted.
std::string DuelRunReport::json() const {
  return fmt::format(R"({{"won":{},"win_chance":{},"frames":{},"coins_before":{},"coins_after":{}}})", won,
                     win_chance, frames, coins_before, coins_after);
}

DuelRunReport play_duel(Driver& driver, int wingmen) {
  Game& game = driver.game();
  World& world = game.world;
  DuelRunReport report;
  driver.step_until([&] { return world.room() == Room::room4 && !world.exists(Kind::load_obj_splash); },
                    patience);
  Records& records = game.state<Records>();
  // The larger value stays, so a save that is already ahead loses nothing: a record of 5000 stays
  // 5000, one of 300 becomes 1200.
  records.rec1 = std::max(records.rec1, duel_card_score);
  Progress& progress = game.state<Progress>();
  progress.sub_score = std::max(progress.sub_score, rank_stars_for(captain));
  driver.step_until([&] { return game.state<AccountSync>().net_synced_once; }, patience);

  const Vec2 gui = game.screen.gui_size();
  driver.tap(MainMenuLayout::on_gui(MainMenuLayout::start, gui));
  driver.step_until([&] { return world.room() == Room::room_network; }, patience);
  // A fresh lookup at each call, so that no pointer is kept across frames in which the lobby may
  // appear or go.
  const auto lobby = [&] { return world.first<DuelLobby>(Kind::obj_vs_lobby); };
  for (int taps = 0; taps < 10 && !lobby(); ++taps) {
    driver.step(30);
    // The guide's first words are answered by a tap anywhere.
    driver.tap(world.exists(Kind::character_tutorials) ? gui - Vec2{4, 4}
                                                       : mode_card_box(ModeCardId::duel, gui).centre());
  }
  if (!driver.step_until([&] { return lobby() != nullptr; }, patience)) return report;
  report.coins_before = game.state<Wallet>().coin1;

  const LobbyLayout layout{gui};
  driver.tap(layout.search_button.centre());
  driver.step_until([&] { return lobby() && lobby()->vs_search_state == SearchState::found; }, patience);
  for (int slot = 0; slot < std::clamp(wingmen, 0, 2); ++slot) {
    driver.tap((slot == 0 ? layout.slot1 : layout.slot2).centre());
    driver.step(5);
    // The dearest jet on offer, which is the last.
    const int last = static_cast<int>(lobby()->wingman_candidates().size()) - 1;
    driver.tap(layout.picker_cell(std::min(last, 5), 0).centre());
    driver.step(5);
  }
  driver.step(2);
  // Read after the wingmen are picked, and before the tap that leaves the lobby.
  report.win_chance = lobby()->win_chance_pct;
  driver.tap(layout.battle_button.centre());
  if (!driver.step_until([&] { return world.room() == Room::level1_room_online; }, patience)) return report;

  // The pilot flies until its jet lands or is lost; the wingmen may fight on after that.
  report.frames = fly_battle(driver, {.most_frames = battle_frames}).frames;
  // The flight and this wait share one limit: a flight that took four of the ten minutes leaves
  // the wingmen six. If it runs out, the duel counts as not won.
  while (report.frames < battle_frames && !world.exists(Kind::win_obj1) &&
         !world.exists(Kind::game_over_plan)) {
    driver.step();
    ++report.frames;
  }
  report.won = world.exists(Kind::win_obj1);
  driver.step(end_screen_frames);
  MenuWalker{driver}.go_to(Room::room4);
  // Until the server has counted every coin of the duel, at the latest by the next timed sync.
  driver.step_until([&] { return game.state<CoinLedger>().coin_event_queue.empty(); }, sync_patience);
  report.coins_after = game.state<Wallet>().coin1;
  return report;
}

}  // namespace parvaz
