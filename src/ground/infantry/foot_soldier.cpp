/*
 * Gives walking soldiers their reactions to contact and the moves that a derived class calls from
 * its own end step. Contacts only take `joon`, change the speed or mark `stance`; the derived
 * class then checks `joon` against `dying_joon` and acts on the stance. A blast marks a soldier
 * that is on foot, `fling` throws it, and `tumble` carries it from then on. The show functions and
 * `count_fallen_soldier` also serve soldiers of other classes.
 */
#include "ground/infantry/foot_soldier.hpp"

#include <array>

#include "battle/kills.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "ground/terrain/depths.hpp"

namespace parvaz {
namespace {

constexpr double crushing_damage = 100;
// Three frames take a soldier from 50 to -10; after two it has 10, which is not yet below
// `dying_joon`.
constexpr double shock_ring_damage = 20;  // a frame
constexpr double speed_kept = 0.75;       // from one frame to the next
constexpr double speed_after_turn = 3;
constexpr double fall_gravity = 0.8;
constexpr double stride_speed = 0.25;  // frames of the picture a frame
constexpr double cry_priority = 2;
constexpr Spread cry_frames{20, 60};
constexpr Vec2 chest{0, -18};
constexpr std::array spark_sizes{effect_size::small, 0.2, 0.4};

constexpr Spread fling_heading{70, 140};
constexpr Spread fling_speed{5, 15};
constexpr Spread fling_depth{5, 60};

}  // namespace

FootSoldier::FootSoldier(const Spawn& spawn, SpriteName walk_cycle, double full_joon)
    : Instance(spawn), Health{full_joon}, battle(battle_state(game)) {
  sprite = walk_cycle;
  depth = ground_unit_depth;

  const auto stop_and_lose = [this](double damage) {
    return [this, damage](Instance&) {
      joon -= damage;
      set_speed(0);
    };
  };
  on_contact({Kind::bomb, Kind::obj_airplane}, stop_and_lose(crushing_damage));
  on_contact(Kind::moj_obj, stop_and_lose(shock_ring_damage));
  on_contact(Kind::zed_have_obj, [this](Instance&) { joon -= crushing_damage; });
  on_contact(Kind::ex5_obj, [this](Instance&) {
    if (stance == Stance::on_foot) stance = Stance::caught_by_blast;
  });
  on_contact(Kind::com_obj, [this](Instance&) { turn(1); });
  on_contact(Kind::back_obj, [this](Instance&) { turn(-1); });
}

void FootSoldier::turn(int direction) {
  travel = direction;
  set_speed_x(speed_after_turn * direction);
}

bool FootSoldier::stand_if_frozen() {
  animation_speed = battle.inactive() ? 0 : stride_speed;
  if (!battle.inactive()) return false;
  gravity = 0;
  set_velocity({});
  return true;
}

void FootSoldier::walk(double push, double lift) {
  footing.enemy_climb();
  footing.enemy_ground(fall_gravity);
  // With a steady push of 0.2 the speed settles at 0.2 / (1 - 0.75) = 0.8 pixels a frame. A push
  // of 0 stops it at once and leaves its facing alone.
  set_speed_x(push > 0 ? speed_x() * speed_kept + push * travel : 0);
  if (push > 0) scale.x = std::abs(scale.x) * travel;
  if (footing.stalled()) footing.enemy_unstuck(60, lift);
}

void FootSoldier::fling() {
  stance = Stance::flung;
  // A statement of its own fixes the order of the draws, since C++ does not fix the order in which
  // a call's arguments are evaluated.
  const double direction = fling_heading.draw(random);
  set_motion(direction, fling_speed.draw(random));
  depth = fling_depth.draw(random);
  gravity = flung_gravity.draw(random);
}

void FootSoldier::tumble(double bounce) {
  if (footing.depth_in_ground() <= 0) return;
  position.y -= bounce;
  set_speed_y(speed_y() - bounce);
}

void FootSoldier::cry_out() {
  cry.start(cry_frames.draw_whole(random));
  if (!game.audio.is_playing("man_war_sound"_sound)) play_sfx(game, "man_war_sound"_sound, cry_priority);
}

void FootSoldier::hush() {
  // Stops the sound by its name, so a cry begun by another soldier ends too.
  game.audio.stop("man_war_sound"_sound);
}

// An override must call this, or the kill goes uncounted.
void FootSoldier::on_destroy() {
  hush();
  count_fallen_soldier(game);
}

void count_fallen_soldier(Game& game) {
  ++game.state<KillLog>()[KillCounter::a_human_des].kills;
}

void show_soldier_hit(const Instance& soldier, Effect effect, Vec2 offset, double size) {
  soldier.game.particles.effect(effect, soldier.position + chest + offset, size, rgb(0xFF0000));
}

void show_soldier_sparks(const Instance& soldier, Vec2 offset) {
  const double size = soldier.game.cosmetic_random.pick(spark_sizes);
  show_soldier_hit(soldier, Effect::firework, offset, size);
}

}  // namespace parvaz
