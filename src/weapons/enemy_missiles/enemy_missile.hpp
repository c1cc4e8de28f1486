#pragma once

#include "weapons/munitions/munition.hpp"

namespace parvaz {

inline constexpr Color launch_smoke = rgb(0xC0C0C0);

// The sound of a launch, at the effects volume plus `gain_offset`.
Voice play_launch_sound(Game& game, double gain_offset = -0.3);
// That sound and a puff.
void launch_cue(Game& game, Vec2 at);

// What the missiles fired at the player have in common: an aim point, a burning motor, and the rules from
// which each kind picks its own.
class EnemyMissile : public Munition {
 protected:
  // It starts aimed at an instance of `target`, or at the room's origin if there is none.
  EnemyMissile(const Spawn& spawn, SpriteName picture, Kind target);

  // Aims at the first instance of `target`. Without one the aim stays, and the result is false.
  bool aim_at(Kind target);
  // Stops it while play is frozen, and tells whether that is so. Afterwards it starts again from rest.
  bool held_by_freeze();

  void leave_sparkle(double size = effect_size::small);

  // Stops the jet dead, takes 50 to 100 of its health, and ends.
  void strike(Instance& jet);
  void end_with_impact_sound();
  void end_in_sky_explosion();
  // The sound and the debris with which most of them die.
  void shatter();

  // Contact rule: a tower, a flare or an allied gun's bullet ends it.
  void end_on_obstacles();
  // Contact rule: `terrain` ends it, but only once it is clear of its launcher.
  void end_on_terrain_once_armed(Kind terrain);
  bool armed() const { return !arming.running(); }
  void start_arming();
  void end_together_with(Instance& other);

  void draw(Canvas& canvas) const override;

  Vec2 aim;  // `tx`, `ty`
  bool motor_burning = true;

 private:
  Timer arming{*this};
};

}  // namespace parvaz
