/*
 * Gives whatever is dropped or fired its bearing, smoke, flame and contact endings. Trail and
 * flame both start from `tail()`, which depends on the current sprite, scale and angle.
 */
#include "weapons/munitions/munition.hpp"

#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {
namespace {

constexpr SpriteName flame_sprite = "motor_flame"_sprite;
constexpr double launch_sound_priority = 1;

}  // namespace

Munition::Munition(const Spawn& spawn, SpriteName look) : Instance(spawn) {
  munition = true;
  sprite = look;
  depth = munition_depth;
}

void Munition::face_motion() {
  angle = heading();
  // Only the sign changes: a scale of 0.5 becomes -0.5 when it flies left, where the turned sprite
  // would otherwise be upside down.
  scale.y = std::copysign(scale.y, points_left(heading()) ? -1 : 1);
}

Vec2 Munition::tail() const {
  // With the mask's left edge at -20 and a scale of 1, this is 20 px behind the position.
  return position + polar(game.sprites.get(sprite).mask_box.left * scale.x, angle);
}

void Munition::leave_trail(Fx trail) {
  // Spans one frame's motion, so that successive pieces join up.
  fx_trail(game, trail, tail() - velocity(), tail());
}

void Munition::draw_motor_flame(Canvas& canvas, double length) const {
  const double size = length / game.sprites.get(flame_sprite).box().width();
  // Changes the length by up to 18%; the position shifts the phase, so that neighbouring flames do
  // not pulse together.
  const double flicker = 1 + 0.18 * std::sin(static_cast<double>(game.clock.frame()) * 2.3 + position.x);
  canvas.sprite(flame_sprite, tail(), {.scale = {size * flicker, size}, .angle = angle});
}

void Munition::on_contact_with_any(std::span<const Kind> families, const ContactHandler& handler) {
  for (const Kind family : families) on_contact(family, handler);
}

void Munition::end_on(Instance& obstacle) {
  // Must be set before `destroy()`, for the blast to find it.
  struck = obstacle;
  destroy();
}

Voice play_rocket_launch_sound(Game& game) {
  return play_sfx(game, "miss_racket_shot_sound"_sound, launch_sound_priority);
}

}  // namespace parvaz
