#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// Frames counting down from a known length.
struct Countdown {
  void start(int frames) { left = length = frames; }
  // Tells whether it has just run out.
  bool tick() { return left > 0 && --left == 0; }
  bool running() const { return left > 0; }
  double share_left() const { return clamp01(left / std::max(1.0, static_cast<double>(length))); }

  int left = 0;
  int length = 0;
};

}  // namespace parvaz
