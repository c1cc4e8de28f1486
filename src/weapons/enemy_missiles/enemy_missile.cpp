/*
 * Supplies the parts from which the enemy missiles are built. The constructor takes a first aim
 * and starts the arming time; after that a derived class steers by `aim` in its own step and
 * registers the contact rules it wants. The endings here finish in `destroy`, except `shatter`,
 * which only adds sound and debris to an end already under way.
 */
#include "weapons/enemy_missiles/enemy_missile.hpp"

#include "battle/actor_look.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

constexpr double launch_sound_priority = 4;
constexpr double flame_length = 52;  // pixels, at scale 1
constexpr int arming_frames = 50;
constexpr double least_strike_damage = 50;
constexpr double most_strike_damage = 100;

}  // namespace

Voice play_launch_sound(Game& game, double gain_offset) {
  return game.audio.play("shlek_raket1_sound"_sound, {.gain = offset_effects_gain(game, gain_offset),
                                                      .pitch = game.cosmetic_random.real(4),
                                                      .priority = launch_sound_priority});
}

void launch_cue(Game& game, Vec2 at) {
  play_launch_sound(game);
  game.particles.effect(Effect::explosion, at, effect_size::small, launch_smoke);
}

EnemyMissile::EnemyMissile(const Spawn& spawn, SpriteName picture, Kind target) : Munition(spawn, picture) {
  aim_at(target);
  start_arming();
}

// `aim` is a copied point, not a link to the target, so a missile that is to follow must call this
// again as it flies.
bool EnemyMissile::aim_at(Kind target) {
  const Instance* found = world.first(target);
  if (found) aim = found->position;
  return found != nullptr;
}

bool EnemyMissile::held_by_freeze() {
  const bool frozen = inactive(game);
  if (frozen) set_speed(0);
  return frozen;
}

void EnemyMissile::leave_sparkle(double size) {
  game.particles.effect(Effect::firework, tail(), size, white);
}

void EnemyMissile::strike(Instance& jet) {
  jet.set_velocity({});
  hurt(jet, random.real(least_strike_damage, most_strike_damage));
  destroy();
}

void EnemyMissile::end_with_impact_sound() {
  play_impact_sound(game);
  destroy();
}

void EnemyMissile::end_in_sky_explosion() {
  sky_explosion(game, position);
  end_with_impact_sound();
}

void EnemyMissile::shatter() {
  play_explosion_sound(game);
  world.spawn(Kind::partic_ex_top, position);
}

void EnemyMissile::end_on_obstacles() {
  on_contact(Kind::dakall_obj, [this](Instance&) {
    world.spawn(Kind::partic_ex_top, position);
    end_with_impact_sound();
  });
  on_contact(Kind::palse_obj, [this](Instance&) {
    world.spawn(Kind::partic_ex_top, position);
    destroy();
  });
  on_contact(Kind::ter11, [this](Instance& bullet) {
    world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 5});
    end_together_with(bullet);
  });
}

void EnemyMissile::end_on_terrain_once_armed(Kind terrain) {
  on_contact(terrain, [this](Instance&) {
    // Tested at each contact, so touches in the first 50 frames are ignored and the rule still
    // holds afterwards.
    if (armed()) destroy();
  });
}

// A missile that waits before flying calls this again at launch, or the 50 frames would run out
// while it rests.
void EnemyMissile::start_arming() {
  arming.start(arming_frames);
}

void EnemyMissile::end_together_with(Instance& other) {
  other.destroy();
  destroy();
}

void EnemyMissile::draw(Canvas& canvas) const {
  // Drawn before the picture, so the flame lies under it. At scale 0.6 it is 52 * 0.6 = 31.2
  // pixels long.
  if (motor_burning) draw_motor_flame(canvas, flame_length * scale.x);
  draw_inked(canvas, *this);
}

}  // namespace parvaz
