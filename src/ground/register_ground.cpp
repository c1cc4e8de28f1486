#include "ground/register_ground.hpp"

#include "ground/terrain/register_terrain.hpp"

namespace parvaz {

void register_ground(Registry& registry) {
  register_terrain(registry);
  register_turn_markers(registry);
  register_shots(registry);
  register_shells(registry);
  register_guns(registry);
}

}  // namespace parvaz
