#pragma once

namespace parvaz {

class Game;
class Registry;

// `vs_spawn_battle_aircraft`: parks the opponent's team at the west end and the player's wingmen in the east,
// each configured from the duel's records.
void vs_spawn_battle_aircraft(Game& game);

void register_battle_manager(Registry& registry);

}  // namespace parvaz
