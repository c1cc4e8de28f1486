// The parts of `register_munitions`, each defined beside its classes.
#pragma once

namespace parvaz {

// The name alone is enough here, since the parts take the registry by reference. A new part needs
// both its declaration here and its call in `register_munitions`.
class Registry;

void register_pooled_munitions(Registry& registry);
void register_bombs(Registry& registry);
void register_timed_bomb(Registry& registry);
void register_glide_bomb(Registry& registry);
void register_guided_missile(Registry& registry);
void register_simple_missiles(Registry& registry);
void register_team_missiles(Registry& registry);
void register_missile_inset(Registry& registry);
void register_aimed_shots(Registry& registry);
void register_missile_rain(Registry& registry);
void register_flares(Registry& registry);

}  // namespace parvaz
