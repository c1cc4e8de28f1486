/*
 * Declares the single entry point for ground registration and most of the functions it calls. Each
 * takes the registry by reference and returns nothing, so results are found only in the registry.
 * The terrain and legacy parts are declared in headers of their own.
 */
#pragma once

namespace parvaz {

// A forward declaration is enough for references; a source file that calls the registry's methods
// must include its full header.
class Registry;

// Names the classes of the terrain, the ground forces and the targets.
void register_ground(Registry& registry);

// Its parts, each defined beside its classes.
void register_structures(Registry& registry);
void register_marked_targets(Registry& registry);
void register_bridges(Registry& registry);
void register_artillery(Registry& registry);
void register_loose_props(Registry& registry);
void register_warships(Registry& registry);
void register_rocket_sites(Registry& registry);
void register_sam_launchers(Registry& registry);
void register_sam_missiles(Registry& registry);
void register_turn_markers(Registry& registry);
void register_shots(Registry& registry);
void register_shells(Registry& registry);
void register_guns(Registry& registry);
void register_team_guns(Registry& registry);
void register_mounts(Registry& registry);
void register_vehicles(Registry& registry);
void register_rocket_soldier(Registry& registry);
void register_riflemen(Registry& registry);
void register_plants(Registry& registry);
void register_ground_cover(Registry& registry);
void register_scenery_props(Registry& registry);
void register_traffic(Registry& registry);
void register_battle_ambience(Registry& registry);
void register_reactor(Registry& registry);
void register_trains(Registry& registry);
void register_allied_infantry(Registry& registry);
void register_gun_nest(Registry& registry);

}  // namespace parvaz
