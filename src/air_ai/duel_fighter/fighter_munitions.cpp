/*
 * Builds the bombs and bullets that the fighters release. Each bomb type hands a constant row with
 * its sprite, lifetime, ground kinds and blast to FallingBomb, and its constructor then stops it
 * dead. The launching fighter must therefore set motion and gravity right after creation. Bullets
 * differ: their constructor works out aim and speed itself, and needs a target that still exists.
 */
#include "air_ai/duel_fighter/fighter_munitions.hpp"

#include <algorithm>

#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr Kind ground[]{Kind::t2_obj, Kind::ko10_obj};

constexpr Blast plain_blast = EllipseBlast{{860, 100}, 100, 300, 3, 6};
constexpr Blast glide_blast = EllipseBlast{{950, 110}, 100, 320, 3, 6};

// A row's blast is called with just the game and a place, so these two functions each tie in their
// own ellipse.
void plain_bomb_blast(Game& game, Vec2 at) {
  wide_bomb_blast(game, plain_blast, at);
}
void glide_bomb_blast(Game& game, Vec2 at) {
  wide_bomb_blast(game, glide_blast, at);
}

// Released at the fighter's own speed: nothing is thrown forward by the bomb itself.
constexpr BombRow plain_row{.kind = Kind::bomb_1,
                            .sprite = "bomb_250"_sprite,
                            .life = 400,
                            .hits = ground,
                            .blast = plain_bomb_blast};
constexpr BombRow glide_row{.kind = Kind::bomb_gbomb,
                            .sprite = "glide_bomb"_sprite,
                            .life = 500,
                            .hits = ground,
                            .blast = glide_bomb_blast};
constexpr BombRow timed_row{.kind = Kind::bomb_tbomb,
                            .sprite = "timed_bomb"_sprite,
                            .life = 400,
                            .hits = ground,
                            .blast = plain_bomb_blast};

constexpr double glide_turn = 0.6;       // degrees a frame
constexpr double glide_lock_dist = 220;  // pixels
constexpr double proximity_radius = 90;  // pixels
constexpr int proximity_period = 4;      // frames
constexpr int bullet_life = 100;         // frames
constexpr double widest_cone = 22;       // degrees off the shooter's heading
constexpr double bullet_stretch = 0.5;   // of the horizontal scale, each frame

// Handed the fighter's velocity right after creation; until then it hangs still.
void hold_still(Instance& bomb) {
  bomb.set_velocity({});
  bomb.gravity = 0;
}

}  // namespace

FighterBomb::FighterBomb(const Spawn& spawn) : FallingBomb(spawn, plain_row) {
  if (const PlayerAircraft* jet = player_jet(world)) scale.x = points_left(jet->heading()) ? -1 : 1;
  hold_still(*this);
}

FighterGlideBomb::FighterGlideBomb(const Spawn& spawn, Handle<> target)
    : FallingBomb(spawn, glide_row), glide_target(target) {
  hold_still(*this);
}

// Turns at most 0.6 degrees a step toward the target, so coming round by 90 degrees takes 150
// steps. Within 220 pixels, or once the target is gone, it stops steering and gravity alone bends
// its path.
void FighterGlideBomb::on_step() {
  const Instance* target = glide_target.get();
  if (target && distance(position, target->position) > glide_lock_dist) {
    set_heading(angle_rotate(heading(), heading_to(position, target->position), glide_turn));
  }
  angle = heading();
}

FighterTimedBomb::FighterTimedBomb(const Spawn& spawn, FuseMode mode, int delay, Handle<> target)
    : FallingBomb(spawn, timed_row), fuse_mode(mode), fuse_delay(delay), fuse_target(target) {
  hold_still(*this);
}

// An impact fuse goes off at once; the other modes stop the bomb where it touched.
void FighterTimedBomb::on_hit(Instance&) {
  if (fuse_mode == FuseMode::impact) return destroy();
  // A bomb lying on the ground can keep touching it, and without this test each contact could
  // start the fuse again.
  if (has_impacted) return;
  has_impacted = true;
  set_velocity({});
  gravity = 0;
  // A proximity bomb whose target no longer exists, even suspended, has nothing to wait for, so it
  // uses the delay as well.
  if (fuse_mode == FuseMode::delay || !fuse_target.get_even_suspended()) fuse.start(fuse_delay);
}

void FighterTimedBomb::on_step() {
  FallingBomb::on_step();
  if (has_impacted || fuse_mode != FuseMode::proximity) return;
  const Instance* target = fuse_target.get();
  // Steps count only while there is a target, and the distance is measured on every fourth of
  // them.
  if (!target || ++fuse_tick < proximity_period) return;
  fuse_tick = 0;
  if (distance(position, target->position) <= proximity_radius) destroy();
}

FighterBullet::FighterBullet(const Spawn& spawn, Handle<> target, double shooter_dir, Team owner_team)
    : Instance(spawn), TeamMember{owner_team} {
  sprite = owner_team == Team::red ? "enemy_tracer"_sprite : "allied_tracer"_sprite;
  if (random.real(20) >= 18) {
    game.particles.effect(Effect::spark, position, effect_size::small, white, EffectLayer::below);
  }
  if (const PlayerAircraft* jet = player_jet(world)) {
    const double d = distance(position, jet->position);
    // Full volume up to 200 pixels from the player, then fading evenly to nothing at 900: at 550
    // the gain is 0.5.
    if (d < 900) {
      play_sfx(game, random.pick({"ter1_zed_sound"_sound, "ter2_zed_sound"_sound}), 4,
               d <= 200 ? 1 : 1 - (d - 200) / 700);
    }
  }
  const Instance* aimed = target.get();
  if (!aimed) {
    // Without a target there is nothing to aim at, so the bullet ends before it gets any motion or
    // starts its life timer.
    destroy();
    return;
  }
  const double aim = heading_to(position, aimed->position + Vec2{0, random.chance(0.5) ? 1.0 : -1.0});
  // Aims at the target but at most 22 degrees off the shooter's heading: a target 40 degrees to
  // one side gets a bullet at 22.
  const double offset = std::clamp(angle_difference(aim, shooter_dir), -widest_cone, widest_cone);
  set_motion(shooter_dir + offset, random.real(60, 100));
  // A bullet going left is mirrored, and the half turn taken off its angle makes the mirrored
  // sprite point along its path.
  if (points_left(heading())) {
    scale = {-1, 1};
    angle = heading() - 180;
  } else {
    angle = heading();
  }
  life.start(bullet_life);
}

void FighterBullet::on_step() {
  // Stretches away from zero so that a mirrored bullet stays mirrored: -1 becomes -1.5, then -2.
  scale.x += scale.x < 0 ? -bullet_stretch : bullet_stretch;
}

void FighterBullet::on_destroy() {
  if (world.exists(Kind::obj_fx_controller)) fx_burst(game, Fx::bullet_impact, position);
}

}  // namespace parvaz
