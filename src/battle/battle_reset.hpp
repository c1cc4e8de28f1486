#pragma once

namespace parvaz {

class Registry;

// `load_obj`, which stands first in a battle room and clears what the last battle left in `BattleState` and
// `KillLog`. In the first level it calls the tutorial's guide, when his lesson there is due.
void register_battle_reset(Registry& registry);

}  // namespace parvaz
