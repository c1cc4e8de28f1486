/*
 * Gives scenery its picture and daylight tint, keeps moving pieces on the ground and leaves their
 * remains.
 */
#include "ground/scenery/scenery.hpp"

#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/ground_map.hpp"
#include "ground/common/hulk.hpp"
#include "ground/terrain/landscape.hpp"

namespace parvaz {
namespace {

constexpr double half_stride = 20;  // pixels
constexpr double steepest_slope = 0.5;

}  // namespace

Scenery::Scenery(const Spawn& spawn, SpriteName look) : Instance(spawn) {
  sprite = look;
  tint = landscape_of(world.room_plan()).daylight;
}

void Scenery::follow_ground() {
  GroundMap& map = game.state<GroundMap>();
  const auto floor_at = [&](double x) { return map.floor_at({x, position.y}); };
  // The change of floor since the last position, not the floor itself, so a height above ground is
  // kept; more than 10 pixels is ignored.
  const double drop = floor_at(position.x) - floor_at(previous_position.x);
  const double slope =
      (floor_at(position.x - half_stride) - floor_at(position.x + half_stride)) / half_stride / 2;
  // Neither holds at a cliff, nor where there is no ground.
  if (std::abs(drop) <= half_stride * steepest_slope) position.y += drop;
  // In degrees: floors at 500 on the left and 490 on the right give 10 / 40 = 0.25, about 14.
  angle = std::abs(slope) <= steepest_slope ? std::atan(slope) / radians(1) : 0;
}

void Scenery::leave_remains() const {
  leave_hulk(*this, frame_count() - 1, angle);
}

}  // namespace parvaz
