#pragma once

#include "engine/audio/audio.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// A member that whistles while its bomb falls, and stops however the bomb is removed.
class FallWhistle {
 public:
  explicit FallWhistle(Instance& owner) : bomb(owner) {}

  // At one of the six usual pitches.
  void start();
  void set_pitch(double pitch);
  void stop();

 private:
  Instance& bomb;
  Voice voice;
  RemovalHook hook{bomb, [this] { stop(); }};
};

}  // namespace parvaz
