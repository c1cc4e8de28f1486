/*
 * Drops a bomb that sticks in the terrain and waits. `on_hit` decides between going off and
 * `stick_in`, which starts the fuse; `has_impacted` then lets the proximity watch and the blinking
 * lamp run. Vehicle contact, watch and fuse all end in `destroy`.
 */
#include "weapons/munitions/timed_bomb.hpp"

#include "battle/actor_look.hpp"
#include "core/kinds.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int watch_period = 4;
constexpr int blink_period = 24;

constexpr double spike_length = 10;
constexpr Vec2 lamp_offset{0, -19};

void timed_blast(Game& game, Vec2 at) {
  wide_bomb_blast(game, blasts::timed_bomb, at);
}

constexpr Kind timed_hits[] = {Kind::abrams_obj1, Kind::t2_obj, Kind::ko10_obj};
constexpr BombRow timed_row{.kind = Kind::tbomb_obj,
                            .sprite = "timed_bomb"_sprite,
                            .gravity = 0.5,
                            .life = 400,
                            .hits = timed_hits,
                            .blast = timed_blast};

}  // namespace

TimedBomb::TimedBomb(const Spawn& spawn) : FallingBomb(spawn, timed_row) {
  angle = 270;
}

void TimedBomb::on_hit(Instance& other) {
  // The vehicle is tested before `has_impacted`, so touching a bomb that is already stuck sets it
  // off as well.
  if (other.is(Kind::abrams_obj1) || fuse_mode == FuseMode::impact) return destroy();
  if (other.is(Kind::t2_obj)) whistle.stop();
  // Without this guard a further contact with the ground would start the fuse again and push the
  // bomb deeper.
  if (!has_impacted) stick_in(other);
}

// However fast it fell, only its spike goes in.
void TimedBomb::stick_in(const Instance& terrain) {
  has_impacted = true;
  while (position.y > previous_position.y && overlaps(terrain)) --position.y;
  // The loop has backed it out of the terrain, but no higher than it was a frame ago. If it fell
  // from 100 to 130 and is clear at 112, it ends at 122.
  position.y += spike_length;
  set_speed(0);
  gravity = 0;
  // The fuse also runs in proximity mode, so a bomb that no vehicle comes near still goes off.
  fuse.start(fuse_delay);
}

void TimedBomb::on_step() {
  // The order matters: the tick counts only after the landing, but in every mode, since the lamp
  // blinks by it. The search itself runs on every fourth frame.
  if (!has_impacted || ++fuse_tick % watch_period != 0 || fuse_mode != FuseMode::proximity) return;
  const Instance* watched = fuse_target ? fuse_target.get() : world.nearest(Kind::abrams_obj, position);
  if (watched && distance(position, watched->position) <= proximity_radius) destroy();
}

void TimedBomb::draw(Canvas& canvas) const {
  draw_inked(canvas, *this);
  // Lit for the first 12 of every 24 frames.
  if (!has_impacted || fuse_tick % blink_period >= blink_period / 2) return;
  canvas.glow(position + lamp_offset, 20, rgb(0xFF2A1A));
  canvas.disc(position + lamp_offset, 2.5, rgb(0xFFE0D0));
}

void register_timed_bomb(Registry& registry) {
  registry.add<TimedBomb>(Kind::tbomb_obj);
}

}  // namespace parvaz
