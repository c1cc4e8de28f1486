#pragma once

#include "weapons/munitions/falling_bomb.hpp"

namespace parvaz {

// `bomb1`: what enemy aircraft drop. Its damage is that of the blast zone which it leaves.
class EnemyBomb final : public FallingBomb {
 public:
  // It keeps the vertical part of `carrier`, the velocity of what drops it, and flies on to the same side at
  // about the player's cruise speed.
  explicit EnemyBomb(const Spawn& spawn, Vec2 carrier = {});
};

// Drops one by `chance` if the aircraft is near a bombing zone `object61611`.
void bomb_marked_zone(Instance& aircraft, double chance);

}  // namespace parvaz
