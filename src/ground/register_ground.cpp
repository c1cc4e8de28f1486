/*
 * Registers the ground side of the game by running its parts in a fixed sequence on one registry.
 * The registry carries a timer-order setting, which is changed before the first part and set again
 * after the last.
 */
#include "ground/register_ground.hpp"

#include "engine/world/registry.hpp"

#include "ground/legacy/register_legacy.hpp"
#include "ground/terrain/register_terrain.hpp"

namespace parvaz {

void register_ground(Registry& registry) {
  // Set ahead of every part, so that all of them register under this order; a part moved above
  // this line would not.
  registry.set_timer_order(Registry::TimerOrder::declaration_order);
  register_terrain(registry);
  register_structures(registry);
  register_marked_targets(registry);
  register_bridges(registry);
  register_artillery(registry);
  register_loose_props(registry);
  register_warships(registry);
  register_rocket_sites(registry);
  register_sam_launchers(registry);
  register_sam_missiles(registry);
  register_turn_markers(registry);
  register_shots(registry);
  register_shells(registry);
  register_guns(registry);
  register_team_guns(registry);
  register_mounts(registry);
  register_vehicles(registry);
  register_legacy(registry);
  register_rocket_soldier(registry);
  register_riflemen(registry);
  register_plants(registry);
  register_ground_cover(registry);
  register_scenery_props(registry);
  register_traffic(registry);
  register_battle_ambience(registry);
  register_reactor(registry);
  register_trains(registry);
  register_allied_infantry(registry);
  register_gun_nest(registry);
  // Leaves the registry on `next_frame` for whatever is registered afterwards.
  registry.set_timer_order(Registry::TimerOrder::next_frame);
}

}  // namespace parvaz
