#pragma once

#include <optional>

namespace parvaz {

class Game;

// The finger that the lever's four keys move. A step key moves the lever by one position, and goes on slowly
// enough not to start a manoeuvre. A slam key flicks it to one end from at least half its travel away, so it
// starts one wherever the lever stood. It waits for a knob that the keys are flicking across, so that the
// two keys of an Immelmann can be struck together. The take-off key puts it at `lift_off`, when given, from
// anywhere below: so Enter lifts a helicopter off the ground as it starts the jet's take-off.
class LeverKeys {
 public:
  // Call it before the touches are read.
  void step(Game& game, int position, std::optional<int> lift_off = std::nullopt);

 private:
  // The position that the finger touches in this frame, if any.
  std::optional<int> next_touch(Game& game, int position, std::optional<int> lift_off);

  std::optional<int> flick_end;
  int frames_to_repeat = 0;
};

}  // namespace parvaz
