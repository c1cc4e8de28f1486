/*
 * Works out where to aim at a moving target, and lets shots knock bombs out of the air.
 */
#include "ground/fire/interception.hpp"

#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int refinements = 4;
constexpr double longest_lead = 90;  // frames

}  // namespace

Vec2 calc_aim(const Instance& target, Vec2 from, double shot_speed) {
  const Vec2 pull = polar(target.gravity, target.gravity_heading);
  Vec2 meeting = target.position;
  for (int pass = 0; pass < refinements; ++pass) {
    // The flight time to the last guess gives the next guess. At 300 pixels and speed 30 the first
    // pass looks 10 frames ahead.
    const double frames = std::min(distance(from, meeting) / shot_speed, longest_lead);
    meeting = target.position + target.velocity() * frames + pull * (frames * frames / 2);
  }
  return meeting;
}

void intercept_bomb(Instance& shot, Team team, double chance) {
  for (const Kind kind : bomb_objects) {
    // The whole path of the frame is tested, since a fast shot could jump over a bomb.
    Instance* bomb = shot.world.on_segment(shot.previous_position, shot.position, kind);
    if (!bomb || side_of(*bomb) == team || !shot.random.chance(chance)) continue;
    bomb->destroy();
    shot.destroy();
    // The shot is spent, so it takes one bomb at most.
    return;
  }
}

}  // namespace parvaz
