#include "ground/register_ground.hpp"

#include "ground/terrain/register_terrain.hpp"

namespace parvaz {

void register_ground(Registry& registry) {
  register_terrain(registry);
}

}  // namespace parvaz
