/*
 * Declares the one call that registers the campaign's classes.
 */
#pragma once

namespace parvaz {

class Registry;

void register_campaign(Registry& registry);

}  // namespace parvaz
