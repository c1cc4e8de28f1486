/*
 * Passes one registry to three functions, each registering its own classes.
 */
#include "ground/legacy/register_legacy.hpp"

namespace parvaz {

void register_legacy(Registry& registry) {
  register_older_vehicles(registry);
  register_older_tanks(registry);
  register_convoy(registry);
}

}  // namespace parvaz
