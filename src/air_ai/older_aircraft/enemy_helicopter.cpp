/*
 * Runs a gunship that stands still until the jet is near and then patrols for the rest of its
 * life. Each step first asks the freeze hold, then picks the direction of travel, then lifts off
 * or patrols, and last turns health into smoke, sprite changes, falling or destruction. Contact
 * rules only lower health or end the helicopter; the step reads that health afterwards. Firing
 * runs apart from this on its own timer, and shares `fly` with the patrol. Whatever destroys it,
 * the blast and the reward come from `on_destroy`.
 */
#include "air_ai/older_aircraft/enemy_helicopter.hpp"

#include "battle/actor_look.hpp"
#include "battle/kills.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

constexpr KillReward reward{.counter = KillCounter::a_helecop_des, .coins = 30};

// Pixels.
constexpr Spread clearances{50, 150};
constexpr Spread patrol_heights{646, 700};  // y
constexpr double lift_off_range = 300;
constexpr double fire_range = 200;
constexpr double turn_back_from_right = 500;
constexpr double turn_back_from_left = 200;

// Pixels a frame.
constexpr double patrol_speeds[]{-4, -2, 2, 4};
constexpr Spread leftward{-4, -2};
constexpr Spread rightward{2, 4};
constexpr double climb_speed = 2;
constexpr Spread sinking{0.5, 1};
constexpr double falling_pull = 2;

constexpr double most_lean = 30;  // degrees
constexpr double lean_rate = 1;   // degrees a frame
constexpr Spread rotor_paces{2, 6};
// The paces of 2 to 6 drawn at lift-off become animation speeds of 0.5 to 1.5.
constexpr double rotor_pace_factor = 0.25;  // its sprite has few phases of the rotor

// Health.
constexpr double lift_off_above = 70;
constexpr double damaged_below = 60;
constexpr double smoking_from = 40;
constexpr double dead_at = 10;
constexpr double bullet_damage = 10;
constexpr double rocket_damage = 50;
constexpr double zone_damage = 2;  // in each frame of contact
constexpr double ramming_damage = 100;
constexpr double strike_priority = 2;
constexpr double crash_priority = 5;

// Frames.
constexpr int first_fire_check = 10;
constexpr int fire_check_period = 20;
constexpr int reload_frames = 200;
constexpr double fire_draw_limit = 40;
constexpr double fires_below = 20;

}  // namespace

EnemyHelicopter::EnemyHelicopter(const Spawn& spawn)
    : EnemyAircraft(spawn, "enemy_helicopter"_sprite),
      rand(random.pick(patrol_speeds)),
      rand2(clearances.draw(random)),
      tt(random.real(fire_draw_limit)) {
  // About half of them wait with a slowly turning rotor, the others with a still one; lift-off
  // sets a new pace for both.
  animation_speed = random.chance(0.5) ? rotor_pace_factor : 0;
  counted.take();
  fire_check.start(first_fire_check);
  add_contact_rules();
}

void EnemyHelicopter::add_contact_rules() {
  on_contact(Kind::ter_air, [this](Instance& bullet) {
    joon -= bullet_damage;
    play_sfx(game, any_strike_sound(game), strike_priority);
    hit_flash(game, position);
    bullet.destroy();
  });
  on_contact(Kind::racket_obj, [this](Instance& rocket) {
    joon -= rocket_damage;
    applaud_hit();
    explode_rocket(rocket);
  });
  on_contact(Kind::racket_hdaet_obj, [this](Instance& missile) {
    destroy();
    missile.destroy();
    applaud_hit();
  });
  on_contact(Kind::bomb, [this](Instance& bomb) {
    destroy();
    play_impact_sound(game);
    world.spawn(random.pick({Kind::ex_sky_raket1, Kind::ex_sky_raket2}), position);
    bomb.destroy();
  });
  on_contact(Kind::ex5_obj, [this](Instance&) { joon -= zone_damage; });
  on_contact(Kind::obj_airplane, [this](Instance& jet) {
    joon -= ramming_damage;
    play_impact_sound(game);
    world.spawn(Kind::ex_sky_raket1, position);
    destroy();
    jet.destroy();
  });
  // Neither of these two contacts does anything until `up` is set, so touching them during the
  // wait or the first climb does no harm.
  on_contact(Kind::t2_obj, [this](Instance&) { crash(true); });
  on_contact(Kind::oil_dakal_obj, [this](Instance&) { crash(false); });
}

// Only once it has flown up to its patrol height.
void EnemyHelicopter::crash(bool with_fireball) {
  if (!fly || !up) return;
  play_explosion_sound(game, crash_priority);
  if (with_fireball) {
    world.spawn(Kind::ex_sky_raket1, position);
    blast_zone(game, position);
  }
  destroy();
}

void EnemyHelicopter::on_step() {
  if (hold.frozen()) return;
  const double width = world.room_size().x;
  // A new leftward speed is drawn in every frame spent in the right margin, and likewise on the
  // left. It takes effect only where `patrol` copies `rand` into the motion. In a room 3000 wide
  // the margins are x above 2500 and x below 200.
  if (position.x > width - turn_back_from_right) rand = leftward.draw(random);
  if (position.x < turn_back_from_left) rand = rightward.draw(random);

  if (fly) {
    // Lift-off only sets `fly`, so the first patrol step comes one frame later. One hurt to 70
    // health or less before the jet comes near stays on its spot.
    patrol();
  } else if (const PlayerAircraft* jet = player_jet(world);
             jet && gap(box(), jet->box()) < lift_off_range && joon > lift_off_above) {
    fly = true;
    animation_speed = rotor_paces.draw(random) * rotor_pace_factor;
  }
  // Comes last because it may destroy the helicopter, and nothing in the step may follow that.
  show_damage();
}

void EnemyHelicopter::patrol() {
  // Climbing goes first: while the ground is nearer than `rand2` it rises at 2 and levels out.
  // Clear of the ground but still too low, neither branch runs and it keeps the motion it had, so
  // the climb goes on.
  if (world.gap_to(*this, Kind::t2_obj) < rand2) {
    set_speed_y(-climb_speed);
    lean_to(0);
  } else if (position.y < patrol_heights.draw(random)) {
    set_speed_y(0);
    up = true;
    set_speed_x(rand);
    // Only the sign changes, so the sprite is mirrored and keeps its size.
    scale.x = std::copysign(scale.x, rand > 0 ? 1 : -1);
    lean_to(rand > 0 ? -most_lean : most_lean);
  }
  // Stands after the branches to override their vertical speed: below 60 health it sinks even
  // where it would climb.
  if (joon < damaged_below) set_speed_y(sinking.draw(random));
}

void EnemyHelicopter::lean_to(double degrees) {
  // One degree a frame, so turning round from a lean of 30 to one of -30 takes 60 frames.
  p = approach(p, degrees, lean_rate);
  angle = p;
}

void EnemyHelicopter::show_damage() {
  // The exchange lets each helicopter add to `tamere` at most once. It has to come before the
  // destruction below, which leaves the method at the same health.
  if (joon <= dead_at && !std::exchange(tamer, true)) ++game.state<GroundWar>().tamere;
  if (joon >= smoking_from && joon < damaged_below) fx_burst(game, Fx::damage_smoke, position);
  if (joon > dead_at && joon < smoking_from) {
    fals = true;
    fx_burst(game, Fx::damage_smoke, position);
  }
  if (joon <= dead_at) return destroy();
  if (joon < damaged_below) sprite = "enemy_helicopter_hit"_sprite;
  // `fals` is never cleared, so once health has been between 10 and 40 the fire and the fall stay.
  // The burning sprite replaces the hit sprite set just above. At 50 health it only smokes; at 30
  // it burns and falls.
  if (fals) {
    sprite = "enemy_helicopter_burning"_sprite;
    gravity = falling_pull;
    game.particles.effect(Effect::smoke_up, position, effect_size::small, black);
  }
}

// Every twenty frames for as long as it lives, whether or not the last one could fire.
void EnemyHelicopter::check_fire() {
  if (hold.frozen(fire_check)) return;
  fire_check.start(fire_check_period);
  const PlayerAircraft* jet = player_jet(world);
  if (!jet || gap(box(), jet->box()) >= fire_range) return;
  // `tt` is drawn at the start and again only after a launch, so a failed check does not draw
  // anew. A value of 12 lets it fire, while one of 31 holds its fire at every later check.
  if (!fly || missle <= 0 || tt >= fires_below) return;
  play_rocket_sound(game);
  world.spawn(Kind::tank_raket2_ter_obj, position);
  missle = 0;
  // The fire check goes on every 20 frames meanwhile, and finds no missile until the 200 frames
  // are over.
  reload.start(reload_frames);
  tt = random.real(fire_draw_limit);
}

void EnemyHelicopter::on_destroy() {
  fx_burst(game, random.pick({Fx::bomb_blast, Fx::bomb_blast_dusty}), position);
  blast_zone(game, position);
  // A copy, since the shared reward is constant. Under `hack_danger` the kill still counts but
  // brings no coins.
  KillReward paid = reward;
  if (battle_state(game).hack_danger) paid.coins = 0;
  pay_own_reward(game, paid);
}

void EnemyHelicopter::draw(Canvas& canvas) const {
  EnemyAircraft::draw(canvas);
  if (counted.counted()) draw_target_pointer(canvas, *this);
}

}  // namespace parvaz
