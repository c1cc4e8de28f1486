#pragma once

namespace parvaz {

class Registry;

// The older vehicles and tanks, and the convoy.
void register_legacy(Registry& registry);

// Its parts, each defined beside its classes.
void register_older_vehicles(Registry& registry);
void register_older_tanks(Registry& registry);
void register_convoy(Registry& registry);

}  // namespace parvaz
