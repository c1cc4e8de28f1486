#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

class GroundMap;

// A member that keeps a unit on the ground as it drives or walks. The unit stands on its origin, and needs no
// contact with the terrain: it calls `enemy_climb` and then `enemy_ground` in each end step.
class Footing {
 public:
  explicit Footing(Instance& owner);

  // Lifts the unit out of ground that it has moved into, by at most 12 pixels. A higher wall undoes the move.
  void enemy_climb();
  // Follows the ground down slopes and small ledges. In the air the unit gets `fall_gravity`.
  void enemy_ground(double fall_gravity);
  // For a unit that a wall has stopped: it lunges along `heading`, and takes the wall if that and `lift` more
  // pixels bring the top within its climb.
  void enemy_unstuck(double heading, double lift);
  // Jumps by `offset`; only upward if a wall is in the way.
  void hop(Vec2 offset);

  // How far its origin is below the ground's top; negative in the air.
  double depth_in_ground() const;
  // It has speed, yet stands where it stood.
  bool stalled() const { return unit.speed() != 0 && unit.position == unit.previous_position; }

  bool grounded = false;

 private:
  Instance& unit;
  GroundMap& map;
};

}  // namespace parvaz
