/*
 * Declares the hook that enters the battlefield into a `Registry`.
 */
#pragma once

namespace parvaz {

class Registry;

void register_battlefield(Registry& registry);

}  // namespace parvaz
