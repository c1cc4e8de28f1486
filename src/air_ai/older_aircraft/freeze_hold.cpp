/*
 * Stores an aircraft's motion on the first call of a freeze, zeroes it on each frozen call, and
 * restores it on the first call after.
 */
#include "air_ai/older_aircraft/freeze_hold.hpp"

#include "battle/battle_state.hpp"

namespace parvaz {

bool FreezeHold::frozen() {
  if (inactive(aircraft.game)) {
    // Stored once, as later calls would find only zeroes.
    if (!held) held = Motion{aircraft.velocity(), aircraft.gravity};
    aircraft.set_velocity({});
    aircraft.gravity = 0;
    return true;
  }
  if (held) {
    aircraft.set_velocity(held->velocity);
    aircraft.gravity = held->gravity;
    held.reset();
  }
  return false;
}

bool FreezeHold::frozen(Timer& timer) {
  if (!frozen()) return false;
  timer.start(1);
  return true;
}

}  // namespace parvaz
