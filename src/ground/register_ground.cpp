#include "ground/register_ground.hpp"

#include "ground/terrain/register_terrain.hpp"

namespace parvaz {

void register_ground(Registry& registry) {
  register_terrain(registry);
  register_turn_markers(registry);
  register_shots(registry);
  register_shells(registry);
  register_guns(registry);
  register_team_guns(registry);
  register_mounts(registry);
  register_vehicles(registry);
  register_rocket_soldier(registry);
  register_riflemen(registry);
}

}  // namespace parvaz
