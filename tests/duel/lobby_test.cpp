/*
 * Drives the duel lobby by tapping the centres of its own layout rectangles, from the search for
 * an opponent to the start of a battle. Choices land in the lobby object, the opponent in
 * DuelRecords and the price in the Wallet. A start waits on the fuel status, which the test sets
 * by hand in place of a server.
 */
#include "duel/lobby/duel_lobby.hpp"

#include <gtest/gtest.h>

#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "duel/matchmaking.hpp"
#include "engine/platform/screen.hpp"
#include "online/fuel.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class Lobby : public GameTest {
 protected:
  Lobby() {
    driver.open(Room::online_jet_room);
    step();
  }

  // There must be a lobby in the world, so this cannot be used once the battle room has opened.
  DuelLobby& lobby() { return *world.first<DuelLobby>(Kind::obj_vs_lobby); }
  const LobbyLayout& layout() { return lobby().layout; }
  void search() {
    driver.tap(layout().search_button.centre());
    // The search takes several frames; the limit of 400 keeps a search that finds nobody from
    // hanging the test.
    frames_while([&] { return lobby().vs_search_state != SearchState::found; }, 400);
  }
  int& coins() { return game.state<Wallet>().coin1; }
};

TEST_F(Lobby, ThreeSearchesAreFreeAndTheFourthCostsFifty) {
  const int start = coins();
  for (int attempt = 1; attempt <= 4; ++attempt) search();
  EXPECT_EQ(coins(), start - 50);
  EXPECT_TRUE(game.state<DuelRecords>().vs_opponent);
}

// Without an account the opponent has no server identity, and the battle cannot start.
TEST_F(Lobby, WithoutAServerOpponentOrTheCoinsNoBattleStarts) {
  search();
  coins() = 299;
  driver.tap(layout().battle_button.centre());
  step(5);
  EXPECT_TRUE(world.exists(Kind::masage_coin));
  coins() = 3000;
  // The old notice is removed so that the check below can only see a new one. With 3000 coins the
  // refusal must come from the opponent.
  world.destroy_all(Kind::masage_coin);
  driver.tap(layout().battle_button.centre());
  step(5);
  EXPECT_FALSE(world.exists(Kind::masage_coin));
  EXPECT_FALSE(lobby().vs_start_pending);
  EXPECT_EQ(world.room(), Room::online_jet_room);
}

// While the server is asked for the fuel, the opponent and the slots stay as they were pressed.
TEST_F(Lobby, AStartThatIsAwaitedKeepsItsOpponentAndItsWingmen) {
  search();
  lobby().vs_start_pending = true;
  fuel_init(game).battle_start.status = FuelStatus::pending;
  // A copy of the name, so that an opponent replaced by the tap would be noticed.
  const std::string opponent = game.state<DuelRecords>().vs_opponent->name;
  driver.tap(layout().search_button.centre());
  driver.tap(layout().slot1.centre());
  step(5);
  EXPECT_EQ(lobby().vs_search_state, SearchState::found);
  EXPECT_EQ(lobby().vs_picker_open, 0);
  ASSERT_TRUE(game.state<DuelRecords>().vs_opponent);
  EXPECT_EQ(game.state<DuelRecords>().vs_opponent->name, opponent);

  // The lobby picks up the answer by itself in the next frames and opens the battle.
  fuel_init(game).battle_start.status = FuelStatus::success;
  step(3);
  EXPECT_EQ(world.room(), Room::level1_room_online);
  EXPECT_EQ(game.state<DuelRecords>().vs_opponent->name, opponent);
}

TEST_F(Lobby, ThePickerChoosesByTapAndClosesOnAPressOutside) {
  coins() = 1'000'000;  // every jet is on offer
  driver.tap(layout().slot2.centre());
  step();
  ASSERT_EQ(lobby().vs_picker_open, 2);
  EXPECT_EQ(lobby().wingman_candidates().size(), 15u);
  // A press outside the panel closes it and changes nothing.
  driver.tap({layout().picker_panel.left - 30, 540});
  step();
  EXPECT_EQ(lobby().vs_picker_open, 0);
  // Slots count from 1 and the array from 0, so slot 2 is index 1; -1 is an empty slot.
  EXPECT_EQ(lobby().wingman_ids[1], -1);

  driver.tap(layout().slot2.centre());
  step();
  const Vec2 cell = layout().picker_cell(7, 0).centre();
  driver.tap(cell);
  step();
  EXPECT_EQ(lobby().vs_picker_open, 0);
  // Cell 7 gives jet 6: the cells run one ahead of the jet numbers.
  EXPECT_EQ(lobby().wingman_ids[1], 6);
  EXPECT_EQ(lobby().wingmen_cost(), 100);
}

}  // namespace
}  // namespace parvaz
