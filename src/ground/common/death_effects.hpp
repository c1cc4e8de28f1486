#pragma once

#include <span>

#include "core/kinds.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Instance;

// An effect object that a death leaves at `offset`, and up to `scatter` further.
struct DeathEffect {
  Kind kind;
  Vec2 offset;
  Vec2 scatter;
};

// How most things come apart. Small ones take only the first few.
inline constexpr DeathEffect four_bursts[]{
    {Kind::part_ex}, {Kind::part_ex, {10, 5}}, {Kind::part_ex, {-10, -5}}, {Kind::part_ex, {5, -10}}};

void leave_effects(const Instance& dead, std::span<const DeathEffect> effects);

}  // namespace parvaz
