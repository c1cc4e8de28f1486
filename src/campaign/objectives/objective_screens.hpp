#pragma once

#include "engine/world/kind.hpp"

namespace parvaz {

class Game;

// Opens the victory `win_obj1` or the defeat `game_over_plan` over the view, unless that screen is up
// already.
void open_objective_screen(Game& game, Kind screen);

}  // namespace parvaz
