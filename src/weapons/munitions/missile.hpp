#pragma once

#include <optional>

#include "weapons/munitions/munition.hpp"

namespace parvaz {

// How far a guided missile looks for a target, in pixels.
inline constexpr double seeker_range = 2000;

// What the guided missiles of the player and of the duel share. Each drops away from its launcher, and
// explodes when it is destroyed, as it is by the ground and by a missile launcher.
class Missile : public Munition {
 protected:
  Missile(const Spawn& spawn, SpriteName look);

  // Level, at about the jet's cruise speed, to the side to which the jet flies.
  void drop_from_jet();
  void play_launch_sound(double loudness = 1);

  // Flares of that kind end together with it.
  void end_on_flares(Kind flare);
  // Destroys a vehicle that it has hit, and itself.
  void wreck(Instance& vehicle);
  void end_on_direct_hit();

  // A point far above, while it is about to graze the ground or a mountain.
  std::optional<Vec2> pull_up_point() const;
  // The blast of the jet's and the duel's missiles.
  void burst();

  void draw_aim_box(Canvas& canvas, Vec2 centre, Color color) const;
};

}  // namespace parvaz
