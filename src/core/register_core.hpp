/*
 * Declares the single entry point that registers the core types.
 */
#pragma once

namespace parvaz {

class Registry;

void register_core(Registry& registry);

}  // namespace parvaz
