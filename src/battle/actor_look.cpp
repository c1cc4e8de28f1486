#include "battle/actor_look.hpp"

#include <span>

#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {
namespace {

constexpr Color ink = rgb(0x141B2C);
// In room pixels, whatever the actor's scale. The first two are those of one that stands.
constexpr Vec2 ink_nudges[]{{-1.1, -1.1}, {1.1, -1.1}, {-1.1, 1.1}, {1.1, 1.1}};
constexpr Color rim_light = rgb(0xF4FAFF).faded(0.6);
constexpr double rim_reach = 3.2;  // room pixels from the picture

constexpr double pointer_gap = 24;  // pixels from the mask up to its tip
constexpr double pointer_bob = 2.5;
constexpr double pointer_pace = 4;  // degrees of the bob a frame

void draw_rim(Canvas& canvas, SpriteName sprite, Vec2 at, SpriteOptions look) {
  look.outline = rim_reach / std::abs(look.scale.x);
  look.outline_color = rim_light;
  canvas.sprite(sprite, at, look);
}

}  // namespace

void draw_inked(Canvas& canvas, SpriteName sprite, Vec2 at, const SpriteOptions& look, Inking inking) {
  // The copies would show through a picture that fades.
  if (look.color.a >= 1) {
    if (inking == Inking::player) draw_rim(canvas, sprite, at, look);
    SpriteOptions shadow = look;
    shadow.color = ink;
    for (const Vec2 nudge : std::span{ink_nudges}.first(inking == Inking::standing ? 2 : 4))
      canvas.sprite(sprite, at + nudge, shadow);
  }
  canvas.sprite(sprite, at, look);
}

void draw_inked(Canvas& canvas, const Instance& actor, Inking inking) {
  draw_inked(canvas, actor.sprite, actor.position,
             {.frame = static_cast<int>(actor.frame),
              .scale = actor.scale,
              .angle = actor.angle,
              .color = actor.tint.faded(actor.alpha)},
             inking);
}

void draw_target_pointer(Canvas& canvas, const Instance& target) {
  const Rect bulk = target.box();
  const double bob = pointer_bob * sin_deg(static_cast<double>(target.game.clock.frame()) * pointer_pace);
  canvas.sprite("target_pointer"_sprite, {bulk.centre().x, bulk.top - pointer_gap + bob});
}

}  // namespace parvaz
