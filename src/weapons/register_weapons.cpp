#include "weapons/register_weapons.hpp"

namespace parvaz {

void register_weapons(Registry& registry) {
  register_fx_controller(registry);
  register_blast_zones(registry);
  register_wreck_fire(registry);
}

}  // namespace parvaz
