/*
 * Copies a dying unit's look into an object of its own, which therefore outlasts the unit, and
 * lights wreck fires.
 */
#include "ground/common/hulk.hpp"

#include "core/kinds.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/wreck_fire.hpp"

namespace parvaz {
namespace {

constexpr double fade_frames = 90;

}  // namespace

Hulk::Hulk(const Spawn& spawn, const Instance& unit, int wreck_frame, double tilt)
    : Instance(spawn), look(unit.sprite) {
  frame = wreck_frame;
  scale = unit.scale;
  tint = unit.tint;
  angle = tilt;
  depth = unit.depth + 1;
  life.start(WreckFire::usual_life + fade_frames);
}

void Hulk::draw(Canvas& canvas) const {
  // The ratio stays clamped at 1 until the last 90 frames; with 45 left the hulk is half faded.
  const Color color = tint.faded(clamp01(life.remaining() / fade_frames));
  canvas.sprite(look, position, {.frame = frame, .scale = scale, .angle = angle, .color = color});
}

void leave_hulk(const Instance& unit, int wreck_frame, double tilt, Vec2 offset) {
  unit.world.create<Hulk>(Kind::burnt_hulk, unit.position + offset, unit, wreck_frame, tilt);
}

void burn_remains(Game& game, Vec2 at) {
  WreckFire* fire = get_destro(game);
  // With no fire free, the wreck simply does not burn.
  if (!fire) return;
  fire->ignite(at, WreckFire::usual_life);
  fire->visible = false;
}

}  // namespace parvaz
