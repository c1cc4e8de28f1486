#pragma once

namespace parvaz {

class Registry;

// Names the classes of the terrain and the scenery, and the room template "battle".
void register_terrain(Registry& registry);

}  // namespace parvaz
