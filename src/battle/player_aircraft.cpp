/*
 * Looks the aircraft up in the world at each call, so no pointer is kept that could outlive it.
 * While `hilecopter_truee` is set the jet is not tried, even if no helicopter is found.
 */
#include "battle/player_aircraft.hpp"

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

PlayerAircraft* player_jet(World& world) {
  return world.first<PlayerAircraft>(Kind::obj_airplane);
}

PlayerAircraft* player_aircraft(Game& game) {
  if (battle_state(game).hilecopter_truee) return game.world.first<PlayerAircraft>(Kind::hilecopter_obj);
  return player_jet(game.world);
}

}  // namespace parvaz
