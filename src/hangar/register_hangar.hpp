/*
 * Declares the one call that enters the hangar's kinds in a registry.
 */
#pragma once

namespace parvaz {

class Registry;

void register_hangar(Registry& registry);

}  // namespace parvaz
