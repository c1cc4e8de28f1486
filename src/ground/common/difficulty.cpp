/*
 * Turns `hard_level` into a table index, clamping first: 0 reads as easy, 5 as very hard.
 */
#include "ground/common/difficulty.hpp"

#include <algorithm>

#include "core/progress.hpp"
#include "engine/game.hpp"

namespace parvaz {

std::size_t difficulty_column(Game& game) {
  return static_cast<std::size_t>(std::clamp(game.state<Progress>().hard_level, 1, 3) - 1);
}

}  // namespace parvaz
