// The rows of cards behind the hub's buttons, which a finger drags sideways. Their rooms are 480 high.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Registry;

// Before the shelf is dragged; levels count from 1.
constexpr Rect air_force_card_box(int level) {
  return Rect::at({64.0 + 192 * (level - 1), 96}, {176, 330});
}

// The three shelves, and the ten cards of the air-force levels.
void register_shelves(Registry& registry);

}  // namespace parvaz
