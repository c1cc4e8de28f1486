#pragma once

#include "battle/battle_mode.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/wallet.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "mission/overlay/overlay.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {

// Notes what the mission tells it, a letter each: continued, won, lost, and left after a Win or a Loss.
class RecordingMode final : public BattleMode {
 public:
  explicit RecordingMode(std::string& record) : calls(record) {}

  void on_continued(Game&) override { calls += 'c'; }
  void on_won(Game&) override { calls += 'w'; }
  void on_lost(Game&) override { calls += 'l'; }
  void on_left(Game&, bool won) override { calls += won ? 'W' : 'L'; }

 private:
  std::string& calls;
};

// It outlives the game, whose end may still tell the mode something.
struct ModeRecord {
  std::string mode_calls;
};

class MissionTest : protected ModeRecord, public GameTest {
 protected:
  // An empty battlefield whose mode records into `mode_calls`.
  void enter(Room room) {
    open_empty_room(room);
    mode_calls.clear();
    game.state<CoinLedger>().coin_event_queue.clear();
    install_battle_mode(game, battle_rules(room).type, std::make_unique<RecordingMode>(mode_calls));
  }

  PlayerAircraft& launch_jet(Vec2 at = {4000, 500}) {
    auto& jet = spawn<PlayerAircraft>(Kind::obj_airplane, at);
    step(12);
    return jet;
  }

  std::optional<Vec2> place_of(Kind overlay, OverlayAction action) {
    return world.first<Overlay>(overlay)->layout().place_of(action, game.screen.gui_size());
  }

  // Taps the button as soon as the overlay listens.
  void choose(Kind overlay, OverlayAction action) {
    ASSERT_TRUE(world.exists(overlay));
    ASSERT_TRUE(driver.step_until([&] { return world.first<Overlay>(overlay)->takes_input(); }, 200));
    driver.tap(place_of(overlay, action).value());
  }

  // The queued coin events: "level_win_reward 40, battle 7".
  std::string ledger() {
    std::string text;
    for (const CoinEvent& event : game.state<CoinLedger>().coin_event_queue) {
      text += (text.empty() ? "" : ", ") + event.reason + " " + std::to_string(event.delta);
    }
    return text;
  }

  BattleState& battle = battle_state(game);
  Wallet& wallet = game.state<Wallet>();
  Loadout& loadout = game.state<Loadout>();
};

}  // namespace parvaz
