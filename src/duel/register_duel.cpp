/*
 * Passes one Registry through the registration functions of the duel's four parts, so that a
 * caller needs a single call.
 */
#include "duel/register_duel.hpp"

#include "duel/battle_manager.hpp"
#include "duel/battlefield.hpp"
#include "duel/duel_radar.hpp"
#include "duel/lobby/duel_lobby.hpp"

namespace parvaz {

void register_duel(Registry& registry) {
  register_battle_manager(registry);
  register_battlefield(registry);
  register_duel_radar(registry);
  register_duel_lobby(registry);
}

}  // namespace parvaz
