/*
 * Declares the one call that registers the weapons and, below it, the parts it is made of. They
 * are plain functions over a shared `Registry`, which is only named here, so including this does
 * not pull in the registry or the weapon classes.
 */
#pragma once

namespace parvaz {

class Registry;

void register_weapons(Registry& registry);

// Its parts, each defined beside its classes.
void register_fx_controller(Registry& registry);
// A part that is declared but not called in `register_weapons` leaves its kinds unregistered, and
// the build would not tell.
void register_blast_zones(Registry& registry);
void register_wreck_fire(Registry& registry);
void register_munitions(Registry& registry);
void register_explosions(Registry& registry);
void register_fires(Registry& registry);
void register_flashes(Registry& registry);
void register_water(Registry& registry);
void register_weather(Registry& registry);
void register_ambience(Registry& registry);
void register_homing_missiles(Registry& registry);
void register_site_missiles(Registry& registry);
void register_missile_sites(Registry& registry);
void register_enemy_rockets(Registry& registry);
void register_ambush_missile(Registry& registry);

}  // namespace parvaz
