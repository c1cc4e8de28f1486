#pragma once

namespace parvaz {

class Registry;

// Names the classes of the terrain, the ground forces and the targets.
void register_ground(Registry& registry);

}  // namespace parvaz
