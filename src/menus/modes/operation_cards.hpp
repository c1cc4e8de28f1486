// The three cards of the operations shelf, each with its blinking play marker.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Instance;
class Registry;

// A card's size, from its top-left corner, and where its play marker sits on it.
inline constexpr Vec2 operation_card_size{360, 220};
inline constexpr Vec2 operation_marker_offset{91, 161};
inline constexpr int operation_reward = 3000;

// The amount that a card announces: the reward while its operation has not been won, else 0.
int operation_card_gold(const Instance& card);

void register_operation_cards(Registry& registry);

}  // namespace parvaz
