/*
 * Declares the call that enters the base's kinds in a registry.
 */
#pragma once

namespace parvaz {

class Registry;

void register_base(Registry& registry);

}  // namespace parvaz
