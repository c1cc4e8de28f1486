#pragma once

namespace parvaz {

class Game;

// Shared state: counters that each have a small save file of their own.
struct Milestones {
  int tuto = 4;      // the tutorial step, 0..7
  int rrank = 0;     // 1 once the player has rated the game
  int user_idd = 0;  // the registration flag of older versions
  int reco = 0;      // two counters of older versions, kept for the backup
  int pos_mh = 0;
};

// Writes the file of one counter: `save_milestone(game, &Milestones::tuto)`.
void save_milestone(Game& game, int Milestones::*counter);

}  // namespace parvaz
