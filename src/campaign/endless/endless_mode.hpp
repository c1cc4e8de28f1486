#pragma once

namespace parvaz {

class Game;

// Gives endless battle its say in the fighting and what it does when the battle is lost: the best score is
// written and the score goes to the weekly challenge.
void install_endless_mode(Game& game);

}  // namespace parvaz
