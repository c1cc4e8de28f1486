#pragma once

namespace parvaz {

class Game;

struct Praise {
  double chance = 1;
  double priority = 100;
  int voices = 5;  // it is one of the first so many lines
};

// Ground control's word for a good hit, unless the line that it picks is being spoken.
void praise_shot(Game& game, Praise praise = {});

}  // namespace parvaz
