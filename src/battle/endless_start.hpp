// The way into endless battle, shared by the doors that open it: the boost before it and the older start
// button.
#pragma once

#include "core/rooms.hpp"

namespace parvaz {

class Game;
class Random;

// The battlefield that a best score earns. From 200 on there is a draw among two or three, and the higher
// the score, the harder the fields that it draws among.
Room endless_room_for(int best_score, Random& random);

// Fetches the battle's pictures ahead and opens the battlefield that the best score `rec1` chooses.
void start_endless_battle(Game& game);

// For the older start button: a story room's own battle, or from anywhere else an endless battle on the easy
// difficulty (which the tutorial's guide, while it speaks, leaves as it is).
void start_older_sortie(Game& game);

}  // namespace parvaz
