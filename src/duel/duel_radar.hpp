/*
 * Declares the hook that enters the duel radar into a `Registry`.
 */
#pragma once

namespace parvaz {

class Registry;

void register_duel_radar(Registry& registry);

}  // namespace parvaz
