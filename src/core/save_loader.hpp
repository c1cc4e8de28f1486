#pragma once

namespace parvaz {

class Game;

// Reads every save file into the shared state, writes those that are missing, migrates the files of older
// versions and repairs markers and the star total. Only the first call of a run does anything, and it must
// come before anything that saves or syncs: the game makes it before its first room.
void load_saves(Game& game);

}  // namespace parvaz
