/*
 * Spawns the listed effects around the dead unit; the two axes stray separately, so with zero
 * scatter an effect lands exactly on its offset.
 */
#include "ground/common/death_effects.hpp"

#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

void leave_effects(const Instance& dead, std::span<const DeathEffect> effects) {
  for (const auto& [kind, offset, scatter] : effects) {
    const Vec2 stray{dead.random.real(scatter.x), dead.random.real(scatter.y)};
    dead.world.spawn(kind, dead.position + offset + stray);
  }
}

}  // namespace parvaz
