/*
 * Registers the munitions by calling, one after another, the parts that are defined beside their
 * classes, so that a single call from `register_weapons` brings them all in.
 */
#include "weapons/munitions/register_munitions.hpp"

#include "weapons/register_weapons.hpp"

namespace parvaz {

void register_munitions(Registry& registry) {
  register_pooled_munitions(registry);
  register_bombs(registry);
  register_timed_bomb(registry);
  register_glide_bomb(registry);
  register_guided_missile(registry);
  register_simple_missiles(registry);
  register_team_missiles(registry);
  register_missile_inset(registry);
  register_aimed_shots(registry);
  register_missile_rain(registry);
  register_flares(registry);
}

}  // namespace parvaz
