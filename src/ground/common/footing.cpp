/*
 * Moves a unit by comparing its origin with the floor height from the shared `GroundMap`. Climbing
 * handles ground above the feet, grounding handles ground below them, and `grounded` carries over
 * from frame to frame.
 */
#include "ground/common/footing.hpp"

#include "engine/game.hpp"
#include "ground/common/ground_map.hpp"

namespace parvaz {
namespace {

// Pixels.
constexpr double highest_climb = 12;
// A unit in the air lands only within 2 pixels, but one already grounded follows drops of up to 7,
// so it does not flicker between the two on a slope.
constexpr double standing_gap = 2;
constexpr double longest_snap = 7;

}  // namespace

Footing::Footing(Instance& owner) : unit(owner), map(owner.game.state<GroundMap>()) {}

double Footing::depth_in_ground() const {
  return unit.position.y - map.floor_at(unit.position);
}

void Footing::enemy_climb() {
  double depth = depth_in_ground();
  if (depth <= 0) return;
  // However fast it falls, it lands on the top.
  const double reach = highest_climb + std::max(0.0, unit.speed_y());
  // Tests the old column at the new height, so only the sideways move is undone and a fall goes on
  // along the wall.
  const double depth_behind = unit.position.y - map.floor_at(unit.previous_position);
  if (depth > reach && depth_behind <= reach) {
    unit.position.x = unit.previous_position.x;
    depth = depth_behind;
    if (depth <= 0) return;
  }
  unit.position.y -= std::min(depth, reach);
  if (unit.speed_y() > 0) unit.set_speed_y(0);
}

void Footing::enemy_ground(double fall_gravity) {
  const double drop = -depth_in_ground();
  grounded = unit.speed_y() >= 0 && drop <= (grounded ? longest_snap : standing_gap);
  unit.gravity = grounded ? 0 : fall_gravity;
  if (!grounded) return;
  // A negative drop means that the unit is still buried; lifting it is left to `enemy_climb`.
  unit.position.y += std::max(0.0, drop);
  if (unit.speed_y() > 0) unit.set_speed_y(0);
}

void Footing::enemy_unstuck(double heading, double lift) {
  const double lunge = std::abs(unit.speed_x()) * sin_deg(heading) + lift;
  const Vec2 ahead = unit.position + Vec2{unit.speed_x(), 0};
  const double top = map.floor_at(ahead);
  if (top < ahead.y && ahead.y - top <= highest_climb + lunge) unit.position = {ahead.x, top};
}

void Footing::hop(Vec2 offset) {
  const Vec2 landing = unit.position + offset;
  const bool walled = landing.y - map.floor_at(landing) > highest_climb;
  unit.position = {walled ? unit.position.x : landing.x, landing.y};
}

}  // namespace parvaz
