#pragma once

namespace parvaz {

class Registry;

// `load_obj`, which stands first in a battle room and clears what the last battle left in `BattleState`.
// When the room ends it commits the battle purse.
void register_battle_reset(Registry& registry);

}  // namespace parvaz
