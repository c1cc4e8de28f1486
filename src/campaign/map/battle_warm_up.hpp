#pragma once

#include <string>
#include <vector>

namespace parvaz {

class Game;

// Fetches the explosions' pictures and, once a run, has the short sounds decoded while the player looks at
// the map, so that neither stalls the first seconds of a battle.
class BattleWarmUp {
 public:
  explicit BattleWarmUp(Game& owner);

  // It hurries while the player is waiting for it.
  void step(bool hurried);
  bool done() const;

 private:
  Game& game;
  std::vector<std::string> sounds_left;
  int frame = 0;
};

}  // namespace parvaz
