/*
 * Declares the single call that fills a registry with the menus' kinds.
 */
#pragma once

namespace parvaz {

class Registry;

void register_menus(Registry& registry);

}  // namespace parvaz
