// Hands a battle to a pilot and tells how it went.
#pragma once

#include <string>

#include "engine/clock.hpp"

namespace parvaz {

class Driver;

struct FlightOrders {
  bool careless = false;
  int most_frames = 10 * 60 * frames_per_second;
};

struct BattleReport {
  bool won = false;
  int stars = 0;
  int frames = 0;
  int targets = 0;  // that the battle had, destroyed or not

  std::string json() const;
};

// Flies the current battle until its victory, its defeat or the offer to continue is on the screen, or the
// frames run out. Outside a battle it does nothing.
BattleReport fly_battle(Driver& driver, const FlightOrders& orders = {});

// Starts a campaign level without the menus, open or not, flies it and lets a victory be recorded and paid.
// The level must be built.
BattleReport fly_level(Driver& driver, int level, int difficulty, const FlightOrders& orders = {});

}  // namespace parvaz
