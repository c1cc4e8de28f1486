#pragma once

namespace parvaz {

class Registry;

void register_weapons(Registry& registry);

// Its parts, each defined beside its classes.
void register_fx_controller(Registry& registry);
void register_blast_zones(Registry& registry);
void register_wreck_fire(Registry& registry);

}  // namespace parvaz
