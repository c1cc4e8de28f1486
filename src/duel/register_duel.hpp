/*
 * Declares the one call that registers the duel with a Registry.
 */
#pragma once

namespace parvaz {

class Registry;

void register_duel(Registry& registry);

}  // namespace parvaz
