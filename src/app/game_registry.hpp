#pragma once

#include "engine/world/registry.hpp"

namespace parvaz {

// Every kind and room of the game, with the classes and templates that build them.
Registry make_registry();

}  // namespace parvaz
