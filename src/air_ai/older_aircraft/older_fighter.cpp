/*
 * Supplies the shared behaviour of the older fighters, driven by timers that the constructor
 * starts. A derived `think` decides where to fly, using `steer` and `sink`, and calls
 * `next_thought` to be run again. The fire check looks along a short line ahead and, by one random
 * draw, launches a missile, fires a bullet or does nothing. Ammunition falls with each shot and is
 * set again by the refill timer, in amounts that depend on the difficulty.
 */
#include "air_ai/older_aircraft/older_fighter.hpp"

#include <array>

#include "air_ai/enemy_aircraft/enemy_bomb.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/fire/shots.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// What a fighter carries on each difficulty.
struct Arms {
  Spread start_speed;  // pixels a frame
  int missle;          // at first
  int refilled;        // missiles after each refill
  int ter;             // bullets, at first and after each refill
};

// One row for each value of `difficulty_column`, which must stay within 0 to 2. In the first row a
// fighter starts with two missiles but gets one at each refill.
constexpr std::array<Arms, 3> arms{{
    {{2, 4}, 2, 1, 10},
    {{4, 6}, 4, 4, 50},
    {{6, 7}, 6, 6, 60},
}};

// Frames.
constexpr int first_latch_end = 5;
constexpr int first_fire_check = 2;
constexpr int first_refill = 300;
constexpr int refill_period = 800;
constexpr Spread thought_gap{1, 3};
constexpr Spread latch_frames{3, 30};
constexpr int pull_up_end_after_shot = 3;

constexpr double line_of_fire = 600;   // pixels
constexpr double bullet_speed = 35;    // pixels a frame
constexpr double acceleration = 0.25;  // pixels a frame, at each decision

// Health, and the growth of the downward pull at each decision, in pixels a frame each frame.
constexpr double scratched_below = 80;
constexpr double damaged_up_to = 60;
constexpr double crippled_below = 20;
constexpr double scratched_sinking = 0.01;
constexpr double damaged_sinking = 0.03;
constexpr double crippled_sinking = 0.1;

const Arms& arms_of(Game& game) {
  return arms[difficulty_column(game)];
}

}  // namespace

OlderFighter::OlderFighter(const Spawn& spawn, SpriteName look, const FireRules& fire_rules)
    : EnemyAircraft(spawn, look), missle(arms_of(game).missle), ter(arms_of(game).ter), rules(fire_rules) {
  set_speed(arms_of(game).start_speed.draw(random));
  launch_latch.start(first_latch_end);
  // The first decision comes from the timer and not from here, because `think` is pure virtual and
  // the derived part is not yet built.
  thinking.start(1);
  fire_check.start(first_fire_check);
  refill.start(first_refill);
}

void OlderFighter::next_thought() {
  thinking.start(thought_gap.draw(random));
}

void OlderFighter::bomb_now_and_then(double chance) {
  bomb_marked_zone(*this, chance);
}

void OlderFighter::check_fire() {
  if (const PlayerAircraft* jet = player_jet(world)) fire_on_line(*jet);
}

void OlderFighter::fire_on_line(const PlayerAircraft& jet) {
  const double r = random.real(rules.draw_limit);
  // The line starts at the nose and swings toward the jet by at most `aim_turn`. With a limit of
  // 8, a jet 5 degrees off is aimed at directly; for one 20 degrees off the line stops 12 degrees
  // short and mostly misses.
  const double aim = angle_rotate(heading(), heading_to(position, jet.position), rules.aim_turn);
  if (world.on_segment(position, position + polar(line_of_fire, aim), Kind::obj_airplane) != &jet) return;
  if (missle > 0) {
    // While `t` is set a low draw fires nothing; it does not fall back on the gun.
    if (r <= rules.missile_up_to && !t) {
      launch();
    } else if (r >= rules.gun_with_missiles_from && ter > 0) {
      shoot(jet);
    }
  } else if (r >= rules.gun_alone_from && ter > 0) {
    shoot(jet);
  }
}

void OlderFighter::launch() {
  play_rocket_sound(game);
  world.spawn(Kind::tank_raket2_ter_obj, position);
  --missle;
  // Blocks the next launch for 3 to 30 frames.
  launch_latch.start(latch_frames.draw(random));
  t = true;
}

void OlderFighter::shoot(const PlayerAircraft& jet) {
  fire_bullet(world, Kind::ter1, position, jet.position, bullet_speed);
  if (rules.shot_ends_pull_up) pull_up_end.start(pull_up_end_after_shot);
  --ter;
}

void OlderFighter::resupply() {
  if (hold.frozen(refill)) return;
  refill.start(refill_period);
  // Sets the stock and does not add to it, so what was left is lost: two unused missiles become
  // one in the first row.
  missle = arms_of(game).refilled;
  ter = arms_of(game).ter;
}

bool OlderFighter::sink(double dead_below) {
  if (joon < dead_below) {
    destroy();
    return false;
  }
  // The pull is added to at every decision and never taken back here, so even steady damage sinks
  // it faster and faster. At 70 health ten decisions add 0.1, at 50 they add 0.3, at 10 a full 1.
  // Call this only after `hold` has been asked, since the end of a freeze puts the stored gravity
  // back over any change.
  if (joon > damaged_up_to && joon < scratched_below) {
    gravity += scratched_sinking;
  } else if (joon >= crippled_below && joon <= damaged_up_to) {
    fx_burst(game, Fx::damage_smoke, position);
    gravity += damaged_sinking;
  } else if (joon < crippled_below) {
    fx_burst(game, Fx::damage_smoke, position);
    gravity += crippled_sinking;
  }
  return true;
}

void OlderFighter::steer(Vec2 point, double most_degrees, double top_speed) {
  // The cap also slows: at 9.9 with a top speed of 10 it goes to 10, and at 12 it drops to 10 at
  // once.
  set_motion(angle_rotate(heading(), heading_to(position, point), most_degrees),
             std::min(speed() + acceleration, top_speed));
  face_motion();
}

Vec2 OlderFighter::somewhere_on_top() {
  return {random.real(world.room_size().x), 0};
}

void OlderFighter::on_step() {
  // Flare time stands still during a freeze. Asking `hold` in each step also restores the motion
  // promptly, without waiting for a timer.
  if (!hold.frozen()) flares.pass(1);
}

}  // namespace parvaz
