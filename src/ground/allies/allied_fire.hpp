// What our own ground forces share: whom they shoot at, and when they can be heard.
#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

inline constexpr double allied_shot_priority = 4;

// Whether an enemy soldier or one of the enemy's new vehicles is closer to it than `pixels`.
bool enemy_within(const Instance& unit, double pixels);
// They are heard only near the player's helicopter.
bool near_helicopter(const Instance& unit);

}  // namespace parvaz
