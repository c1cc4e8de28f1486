#pragma once

namespace parvaz {

class Registry;

// `load_obj`, which stands first in a battle room and clears what the last battle left in `BattleState`.
void register_battle_reset(Registry& registry);

}  // namespace parvaz
