#pragma once

#include <cstddef>

#include "engine/audio/audio.hpp"
#include "flight/cockpit/countdown.hpp"

namespace parvaz {

class Game;

// The rush of the last boost, which the jet brings back to the effects volume in a shallow dive.
struct TurboSound {
  Voice voice;
};

// A boost that starts strong and dies away, and the cooldown after it. It only tells the aircraft what factor
// to aim for. Its time runs on while play is frozen.
class Turbo {
 public:
  Turbo(Game& owner, std::size_t jet_column) : game(owner), column(jet_column) {}

  void start();
  // `frame` is the cockpit's age, which spaces the puffs of vapour. A frame that the pause held shows none.
  void step(int frame, bool seen = true);

  bool fitted() const;
  bool ready() const { return !boost.running() && !cooldown.running(); }
  bool boosting() const { return boost.running(); }
  // Empties during the boost and fills during the cooldown; 0 when ready.
  double progress() const;

 private:
  void step_boost(int frame, bool seen);

  Game& game;
  std::size_t column;
  Countdown boost;
  Countdown cooldown;
  Countdown sound_delay;
};

}  // namespace parvaz
