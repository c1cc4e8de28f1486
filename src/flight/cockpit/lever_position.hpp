#pragma once

namespace parvaz {

class Game;

// The throttle lever's position, 0 to 16; `speed_p_h` while there is no cockpit.
int lever_position(Game& game);

}  // namespace parvaz
