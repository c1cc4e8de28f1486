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
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "mission/overlay/overlay.hpp"

namespace parvaz {
namespace {

constexpr int start_up_frames = 900;
constexpr int patience = 900;
constexpr int payout_frames = 150;
constexpr int attack_card = 0;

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
  for (int tries = 0; tries < 3 && !rival_shown(); ++tries) {
    driver.tap(search_layout(game.screen.gui_size()).main_button.centre());
    driver.step_until(rival_shown, patience);
  }
  if (!rival_shown()) return fail("search");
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
  if (!report.won) return report;
  const int coins_before = game.state<Wallet>().coin1;
  driver.step(payout_frames);
  if (!tap_end_screen(driver)) return fail("victory");
  driver.step_until([&] { return world.room() == Room::room_serch_online; }, patience);
  report.reward = game.state<Wallet>().coin1 - coins_before;
  return report;
}

}  // namespace parvaz
