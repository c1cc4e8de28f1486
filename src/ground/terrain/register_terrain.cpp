/*
 * Binds each kind of terrain to the class that is built for it, and the battle template to its
 * function.
 */
#include "ground/terrain/register_terrain.hpp"

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "ground/terrain/backdrop.hpp"
#include "ground/terrain/battle_template.hpp"
#include "ground/terrain/obstacles.hpp"
#include "ground/terrain/terrain_views.hpp"

namespace parvaz {

void register_terrain(Registry& registry) {
  registry.add<GroundTile>(Kind::t2_obj);
  registry.add<GroundSlab>(Kind::mrsad_green_obj);
  registry.add<Mountain>(Kind::ko10_obj);
  registry.add<Backdrop>(Kind::draw_background);
  registry.add<GroundView>(Kind::ground_view);
  registry.add<WaterView>(Kind::water_view);
  registry.add<AirfieldView>(Kind::airfield_view);
  for (const Kind marker : {Kind::water_obj, Kind::frod_obj}) {
    // A kind that already has a class keeps it; the plain Instance only fills a gap, so the result
    // depends on what was registered before this call.
    if (!registry.is_built(marker)) registry.add<Instance>(marker);
  }
  registry.add_room_template("battle", complete_battle_room);
}

}  // namespace parvaz
