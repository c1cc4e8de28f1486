#pragma once

#include "engine/random.hpp"

namespace parvaz {

// A figure in a table that is left to chance, from `low` up to `high`.
struct Spread {
  double low = 0;
  double high = low;

  double draw(Random& random) const { return random.real(low, high); }
  // With both ends included.
  int draw_whole(Random& random) const { return random.whole(static_cast<int>(low), static_cast<int>(high)); }
};

}  // namespace parvaz
