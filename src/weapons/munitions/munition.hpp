#pragma once

#include <span>

#include "core/angles.hpp"
#include "engine/audio/audio.hpp"
#include "engine/world/instance.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {

// Behind the aircraft that fires it, in front of its own smoke.
inline constexpr double munition_depth = 80;
// What has no life limit of its own and meets nothing ends after this many frames.
inline constexpr int longest_flight = 900;

// Whatever is dropped or fired. Sprites point to the right and are lit from above.
class Munition : public Instance {
 protected:
  Munition(const Spawn& spawn, SpriteName look);

  // Turns the drawing along the motion, with its lit side up.
  void face_motion();
  // The rear end of the sprite, in the room.
  Vec2 tail() const;
  // This frame's smoke, up to the tail.
  void leave_trail(Fx trail);
  // For what is burning: a flickering flame behind the tail, about `length` pixels long.
  void draw_motor_flame(Canvas& canvas, double length) const;

  void on_contact_with_any(std::span<const Kind> families, const ContactHandler& handler);
  // Destroys it, and leaves `struck` for its blast.
  void end_on(Instance& obstacle);

  Handle<> struck;
};

Voice play_rocket_launch_sound(Game& game);

}  // namespace parvaz
