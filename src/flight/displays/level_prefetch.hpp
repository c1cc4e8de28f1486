#pragma once

namespace parvaz {

class Game;

// Fetches the room's pictures, and those that a battle brings in later, so that no first explosion or missile
// stalls a frame.
void level_prefetch(Game& game);

}  // namespace parvaz
