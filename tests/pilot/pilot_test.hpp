#pragma once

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

  int built_levels() const {
    int count = 0;
    while (count < level_count && world.is_built(level_room(count + 1))) ++count;
    return count;
  }

  BattleState& battle = battle_state(game);
};

}  // namespace parvaz
