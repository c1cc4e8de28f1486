#pragma once

namespace parvaz {

class Registry;

// Names the classes of the aircraft that the computer flies, and of what only they drop.
void register_air_ai(Registry& registry);

}  // namespace parvaz
