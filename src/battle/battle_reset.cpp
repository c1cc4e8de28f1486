#include "battle/battle_reset.hpp"

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int battle_lesson = 6;  // the step of the tutorial that is given in the first level

// Freezes need no clearing: each ended with its holder, when the last room did.
class BattleReset final : public Instance {
 public:
  explicit BattleReset(const Spawn& spawn) : Instance(spawn) {
    BattleState& battle = battle_state(game);
    battle.tekup = FlightState::on_ground;
    battle.number_tikup = 0;
    battle.invent_view = false;
    battle.hack_danger = false;
    // Every battle begins with the jet; a helicopter of this room takes over as it is created.
    battle.hilecopter_truee = false;
    battle.speed_p_h = 0;
    battle.frod = false;
    // The kills of a battle left from the pause overlay stay counted: their coins are still to be committed,
    // and the next victory or defeat screen shows them with those coins.
  }

 private:
  void on_room_start() override {
    const BattleRules rules = battle_rules(game);
    const bool first_level = rules.type == BattleType::campaign && rules.level == 1;
    if (first_level && game.state<Milestones>().tuto == battle_lesson) world.spawn(Kind::character_tutorials);
  }
};

}  // namespace

void register_battle_reset(Registry& registry) {
  registry.add<BattleReset>(Kind::load_obj);
}

}  // namespace parvaz
