#include "battle/battle_reset.hpp"

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {
namespace {

// Freezes need no clearing: each ended with its holder, when the last room did.
class BattleReset final : public Instance {
 public:
  explicit BattleReset(const Spawn& spawn) : Instance(spawn) {
    BattleState& battle = battle_state(game);
    battle.tekup = FlightState::on_ground;
    battle.number_tikup = 0;
    battle.invent_view = false;
    battle.hack_danger = false;
  }
};

}  // namespace

void register_battle_reset(Registry& registry) {
  registry.add<BattleReset>(Kind::load_obj);
}

}  // namespace parvaz
