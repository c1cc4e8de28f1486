#pragma once

namespace parvaz {

class Game;

// How far a widget of the main menu has slid in, eased from 0 to 1 over `duration` frames, `delay` frames
// after the menu opened. In a room without the start button, which runs that clock, it is 1.
double ui_intro_progress(Game& game, double delay, double duration = 20);

}  // namespace parvaz
