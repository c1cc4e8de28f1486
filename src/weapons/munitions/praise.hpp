#pragma once

namespace parvaz {

class Game;

// Ground control's word for a good hit: one of the first `voices` lines, unless that one is being spoken.
void praise_shot(Game& game, int voices = 5);

}  // namespace parvaz
