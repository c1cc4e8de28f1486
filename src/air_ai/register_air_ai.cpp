#include "air_ai/register_air_ai.hpp"

#include "air_ai/enemy_aircraft/enemy_bomb.hpp"
#include "air_ai/enemy_aircraft/enemy_fighter.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

void register_air_ai(Registry& registry) {
  registry.add<EnemyFighter>(Kind::mig23_obj, "mig23_sp"_sprite);
  registry.add<EnemyFighter>(Kind::mig23_obj1, "mig23_sp1"_sprite);
  registry.add<EnemyBomb>(Kind::bomb1);
  registry.add<Instance>(Kind::object61611);
}

}  // namespace parvaz
