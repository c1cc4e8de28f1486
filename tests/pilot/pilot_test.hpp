#pragma once

#include <vector>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/fleet.hpp"
#include "core/level_catalog.hpp"
#include "dev/pilot/battle_flight.hpp"
#include "dev/pilot/careful_pilot.hpp"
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

  // Over the proving ground with `pilot` at the stick, far from its one target, moved to `at`.
  PlayerAircraft* airborne_at(CarefulPilot& pilot, Vec2 at) {
    driver.open(Room::proving_ground);
    spawn(Kind::object185, {7800, 1430});
    for (int frame = 0; frame < 400; ++frame, step()) pilot.think();
    PlayerAircraft* jet = player_jet(world);
    if (jet) jet->position = at;
    return jet;
  }

  BattleState& battle = battle_state(game);
};

}  // namespace parvaz
