#pragma once

#include <vector>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/fleet.hpp"
#include "core/level_catalog.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {

class PilotTest : public GameTest {
 protected:
  // The starter jet's.
  int& stock(WeaponKey weapon) { return game.state<Fleet>().jets.front().levels[weapon]; }

  BattleReport fly(int level, int difficulty = 1, const FlightOrders& orders = {}) {
    return fly_level(driver, level, difficulty, orders);
  }

  // From `first` on, every level whose room is built, though those before it may not all be.
  std::vector<int> built_levels(int first = 1) const {
    std::vector<int> levels;
    for (int level = first; level <= level_count; ++level) {
      if (world.is_built(level_room(level))) levels.push_back(level);
    }
    return levels;
  }

  BattleState& battle = battle_state(game);
};

}  // namespace parvaz
