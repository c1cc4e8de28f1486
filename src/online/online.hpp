/*
 * Declares the one call that registers the online objects.
 */
#pragma once

namespace parvaz {

class Registry;

void register_online(Registry& registry);

}  // namespace parvaz
