#pragma once

#include <string>

namespace parvaz {

class Driver;

struct DuelRunReport {
  bool won = false;
  int win_chance = 0;  // as the lobby showed it
  int frames = 0;      // of the battle
  int coins_before = 0;
  int coins_after = 0;

  std::string json() const;
};

// Plays one duel from the mode select by taps: a search, `wingmen` hired wingmen, the start, the battle flown
// by the test pilot and its last screen. The save is first given what the duel card asks for.
DuelRunReport play_duel(Driver& driver, int wingmen);

}  // namespace parvaz
