/*
 * Registers the weapons, effects and weather by calling each part in turn. The munitions are a
 * group of their own, which `register_munitions` splits up further.
 */
#include "weapons/register_weapons.hpp"

namespace parvaz {

void register_weapons(Registry& registry) {
  register_fx_controller(registry);
  register_blast_zones(registry);
  register_wreck_fire(registry);
  register_munitions(registry);
  register_explosions(registry);
  register_fires(registry);
  register_flashes(registry);
  register_water(registry);
  register_weather(registry);
  register_ambience(registry);
  register_homing_missiles(registry);
  register_site_missiles(registry);
  register_missile_sites(registry);
  register_enemy_rockets(registry);
  register_ambush_missile(registry);
}

}  // namespace parvaz
