/*
 * Runs a ground vehicle from spawn to wreck, with its `OlderVehicleRow` deciding what it carries,
 * how it smokes and what its end pays. `on_end_step` settles it on the ground and carries the
 * turret, then reads `joon`: the vehicle smokes, catches fire or starts to die, and after that
 * burns in place or drives on. Death goes through a short timer to `die`, or straight to `destroy`
 * for rows with `dies_at_once`. Both ways end in `on_destroy`, which settles by side and leaves
 * the wreck. `burning`, `dying` and `on_burning_count` carry the state from frame to frame.
 */
#include "ground/legacy/older_vehicle.hpp"

#include "battle/actor_look.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/property.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/hulk.hpp"
#include "online/coin_ledger.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/fx_parts.hpp"

namespace parvaz {
namespace {

using namespace fx_parts;

// Health.
constexpr double smoking_joon = 60;
// The bands meet at 40 without overlapping: at exactly 40 it still puffs as a hurt vehicle, and
// just below that it burns.
constexpr double smoke_from_joon = 40;
constexpr double burning_joon = 40;
constexpr double dying_joon = 1;

// Pixels.
constexpr double supported_within = 5;
constexpr double hop_speed = -10;     // a frame
constexpr double wreck_gravity = 1;   // pixels a frame each frame, whatever its drive
constexpr double steepest_tilt = 30;  // degrees
constexpr Vec2 hull_middle{0, -14};   // what a wreck rolls over about
constexpr Vec2 deck{0, -26};
constexpr Vec2 fire_below{0, 40};
constexpr Vec2 flag_at{63, 16};
constexpr Vec2 dust_behind{-30, -4};

// As the push is added after this cut, speed settles near push / (1 - 0.75), four times the push:
// a push of 1 gives 1, 1.75, 2.31 and so on towards 4.
constexpr double speed_kept = 0.75;  // of the horizontal speed, from one frame to the next
constexpr int death_frames = 5;
constexpr int gun_carrier_counted_after = 2;
constexpr Spread soldiers{1, 5};
constexpr Spread soldier_gap{3, 20};  // frames
constexpr Color flare_orange = rgb(0xFFA040);

// The picture has its wheels in four positions, the same again when damaged, and then the wreck.
constexpr int wheel_frames = 4;
constexpr int wreck_frame = 2 * wheel_frames;
constexpr double pixels_per_wheel_frame = 9;

// Two puffs a frame from a strip just behind the wheels, drifting out in every direction and turning slowly.
constexpr Emitter dust_trail(double largest, double middle_alpha) {
  return {.type = {.sprite = particle_shape::explosion,
                   .size = {0.2, largest, 0.01},
                   .speed = {1, 3},
                   .direction = any_angle,
                   .orientation = {0, 0, 2},
                   .colors = colors(0xDB8F6F, 0xE4D0B1, 0xC4D0CA),
                   .alphas = {0.3, middle_alpha, 0},
                   .life = {2, 100}},
          .region = {-10, -5, 0, 5},
          .burst = 2};
}
constexpr std::array full_dust{dust_trail(1, 0.3)};
constexpr std::array faint_dust{dust_trail(0.8, 0.16)};

}  // namespace

// `row` is kept as a reference, so the row handed in must outlive the vehicle.
OlderVehicle::OlderVehicle(const Spawn& spawn, const OlderVehicleRow& vehicle_row)
    : Instance(spawn), row(vehicle_row), battle(battle_state(game)) {
  sprite = row.sprite;
  depth = row.depth;
  joon = spawn.property("joon").number(row.joon.draw(random));
  push = row.push[difficulty_column(game)].draw(random);
  gravity = row.drive->fall_gravity;
  last_y = position.y;
  height_check.start(height_check_frames);
  wreck_angle = random.chance(0.5) ? wreck_tilt : 0;
  soldiers_left = soldiers.draw(random);
  switch (row.side) {
    case OlderSide::allied: break;
    case OlderSide::gun_carrier: count_delay.start(gun_carrier_counted_after); break;
    default: counted.take();
  }
  if (row.turret) {
    seat.mount(*row.turret, seat_offset());
    place_turret();
  }
  if (row.wreck.flag) world.spawn(Kind::flag, position + flag_at);
}

// ---- Each frame ----

void OlderVehicle::on_end_step() {
  footing.enemy_climb();
  // This comes before the `dying` and inactive checks so that rows with `turret_always_carried`
  // keep the turret in place in those frames too.
  if (row.turret_always_carried || (!dying && !battle.inactive())) place_turret();
  if (dying) return;
  if (battle.inactive()) return set_velocity({});
  take_damage_bands();
  // `take_damage_bands` may just have destroyed a vehicle with `dies_at_once`, which must then
  // neither burn nor drive.
  if (!alive()) return;
  burning ? burn() : drive_on();
}

void OlderVehicle::place_turret() {
  if (seat.taken()) seat.carry(seat_offset());
}

// At 45 it only puffs; at 30 it catches fire, once, and joins the `tamere` count; at 1 or less it
// dies. A blow from 45 straight to 0 skips the middle step, so `on_catching_fire` is not called
// and the count is not raised.
void OlderVehicle::take_damage_bands() {
  if (joon >= smoke_from_joon && joon < smoking_joon) puff(false);
  if (joon > dying_joon && joon < burning_joon && !burning) {
    burning = true;
    if (!std::exchange(on_burning_count, true)) ++game.state<GroundWar>().tamere;
    if (row.turret_lost_in_fire) seat.clear();
    on_catching_fire();
  }
  if (joon <= dying_joon) start_dying();
}

// `on_end_step` stops at `dying` from the next frame on, so the timer starts once. In the current
// frame `burn` still runs, which halts the vehicle and gives it its wreck angle even if it was not
// on fire before.
void OlderVehicle::start_dying() {
  killed = true;
  if (row.dies_at_once) return destroy();
  burning = true;
  dying = true;
  death.start(death_frames);
}

void OlderVehicle::burn() {
  set_velocity({});
  // Depth is negative above the ground, so a wreck less than 5 pixels up rests without gravity and
  // a higher one falls.
  gravity = footing.depth_in_ground() > -supported_within ? 0 : wreck_gravity;
  puff(true);
  world.ensure(Kind::fire_pat, position + hull_middle);
  if (std::exchange(overturned, true)) return;
  tilt = wreck_angle;
  if (row.soldiers && !std::exchange(soldiers_started, true)) soldier_drop.start(1);
}

void OlderVehicle::drive_on() {
  if (row.dust != OlderDust::none) {
    fx_burst(game, row.dust == OlderDust::faint ? ParticlePreset{faint_dust} : ParticlePreset{full_dust},
             position + Vec2{dust_behind.x * travel, dust_behind.y});
  }
  // A complete standstill is broken by a hop. Its upward speed fails the test below, so the
  // vehicle counts as airborne and is not pinned down again in this frame.
  if (speed_x() == 0 && speed_y() == 0) set_speed_y(hop_speed);
  const double depth_in = footing.depth_in_ground();
  if (depth_in > -supported_within && speed_y() >= 0) {
    gravity = 0;
    set_speed_y(0);
    // A depth of -3 means 3 pixels above the ground, and this sets it down by those 3.
    if (depth_in < 0) position.y -= depth_in;
  } else {
    gravity = row.drive->fall_gravity;
  }
  lean();
  if (row.drive->push_redrawn) push = row.push[difficulty_column(game)].draw(random);
  set_speed_x(speed_x() * speed_kept + push * travel);
  scale.x = std::abs(scale.x) * travel;
  free_if_stuck();
}

void OlderVehicle::puff(bool burning_frame) {
  if (!enemy_fx_ok(game, position)) return;
  const Vec2 at = position + hull_middle;
  switch (row.smoke) {
    case OlderSmoke::flames_then_smoke:
      return fx_burst(game, burning_frame ? Fx::damage_smoke : Fx::wreck_fire, at);
    case OlderSmoke::smoke: return fx_burst(game, Fx::damage_smoke, at);
    case OlderSmoke::wisps: {
      const double size = game.cosmetic_random.pick({0.0, 0.1, burning_frame ? 0.5 : 0.2});
      return game.particles.effect(Effect::smoke_up, at, size, black, EffectLayer::below);
    }
  }
}

// Noses down while lower than it was a moment ago, and up while higher.
void OlderVehicle::lean() {
  const double rate = row.drive->tilt_rate;
  if (position.y == last_y) {
    tilt = 0;
    return;
  }
  const double nose_down = position.y > last_y ? 1 : -1;
  // Going east and down gives -1, a clockwise turn that dips the nose on the right; going west
  // flips the sign. At the 0.4 degrees of `car_drive` the full 30 takes 75 frames.
  const double turn = -nose_down * travel;  // counterclockwise is positive
  if (turn > 0 && tilt < steepest_tilt) tilt = std::min(steepest_tilt, tilt + rate);
  if (turn < 0 && tilt > -steepest_tilt) tilt = std::max(-steepest_tilt, tilt - rate);
}

void OlderVehicle::free_if_stuck() {
  // Added before the early return, because `draw` turns the wheels by this distance whether or not
  // the vehicle is stuck.
  odometer += std::abs(position.x - previous_position.x);
  if (!footing.stalled()) return;
  const OlderDrive& drive = *row.drive;
  if (drive.stuck_jolt == 0) {
    tilt += random.real(-1, 1);
  } else {
    if (speed_y() < 0) tilt += drive.climb_jolt;
    if (speed_x() != 0) tilt += drive.stuck_jolt * travel;
  }
  // Repeated jolts must stay within 30 degrees, as `draw` and `leave_wreck` take a tilt beyond 90
  // for an overturned wreck.
  tilt = std::clamp(tilt, -steepest_tilt, steepest_tilt);
  footing.enemy_unstuck(90, 1);
}

void OlderVehicle::let_out_soldier() {
  // The number may be a fraction: 2.4 lets out three, at 2.4, 1.4 and 0.4. Each soldier restarts
  // the timer, and the chain ends at the first call that finds none left.
  if (soldiers_left <= 0) return;
  world.spawn(Kind::irag_soljer1, position);
  soldiers_left -= 1;
  soldier_drop.start(soldier_gap.draw(random));
}

// ---- Markers ----

void OlderVehicle::turn_to(int direction) {
  travel = direction;
  scale.x = std::abs(scale.x) * direction;
  position.x += 10 * direction;
}

// ---- Death ----

// The death timer has run out: the wreck's effects, and what a kill pays, before it goes.
void OlderVehicle::die() {
  if (row.side == OlderSide::raider) pay_at_death();
  destroy();
}

void OlderVehicle::pay_at_death() {
  const OlderWreck& wreck = row.wreck;
  if (wreck.full_effects) {
    fx_burst(game, Fx::wreck_fire, position);
    world.spawn(Kind::fire_pat, position);
    // One roll drives two overlapping effects: 0 to 9 gives the flash, 6 to 10 the shock ring, so
    // 6 to 9 gives both and 10 the ring alone.
    const int n = random.whole(0, 49);
    if (n < 10) {
      world.spawn(Kind::ex_flash_bj, position);
      if (wreck.flare) {
        game.particles.effect(Effect::flare, position, random.real(0, 10), flare_orange, EffectLayer::below);
      }
    }
    if (n >= 6 && n < 11) world.spawn(Kind::moj_obj, position);
  }
  counted.give_back();
  // While `hack_danger` holds, the bursts, the sound, the kill and the coins here are withheld,
  // but the token above and the `tamere` count below are settled regardless.
  if (!battle.hack_danger) {
    if (random.chance(0.1)) world.spawn(Kind::fire_obj, position + fire_below);
    if (wreck.burst == OlderBurst::sky_explosion) world.spawn(Kind::ex_sky_raket1, position);
    if (wreck.burst == OlderBurst::impact) fx_burst(game, Fx::impact, position);
    play_wreck_sound(game);
    if (row.reward.counter) ++game.state<KillLog>()[*row.reward.counter].kills;
    game.state<KillLog>().coin_give += row.reward.coins;
    // Rows with `pays_on_removal` get their coins in `on_destroy` instead, so they are not paid
    // twice.
    if (!row.pays_on_removal) {
      coin_battle_add(game, row.reward.coins);
      game.state<Wallet>().coin2 = 2;
    }
  }
  if (std::exchange(on_burning_count, false)) --game.state<GroundWar>().tamere;
}

void OlderVehicle::on_destroy() {
  counted.give_back();
  switch (row.side) {
    case OlderSide::raider:
      if (row.pays_on_removal) {
        coin_battle_add(game, row.reward.coins);
        game.state<Wallet>().coin2 = 2;
      }
      break;
    case OlderSide::column:
      if (row.wreck.shock_ring) world.spawn(Kind::moj_obj, position);
      play_sfx(game, "diset_sound"_sound, blast_sound_priority);
      if (!row.wreck.leaves_burning_count && std::exchange(on_burning_count, false)) {
        --game.state<GroundWar>().tamere;
      }
      if (row.wreck.burst == OlderBurst::impact) fx_burst(game, Fx::impact, position);
      pay_on_removal();
      game.state<Wallet>().coin2 -= row.reward.coins;
      break;
    case OlderSide::gun_carrier:
      if (!row.wreck.blast && random.chance(0.5)) world.spawn(Kind::fire_obj, position + Vec2{0, 10});
      play_wreck_sound(game);
      pay_on_removal();
      break;
    case OlderSide::woken_tank:
      // `killed` is set in `start_dying`, so a woken tank that is merely removed pays nothing.
      if (killed) {
        play_wreck_sound(game);
        pay_on_removal();
      }
      break;
    case OlderSide::allied:
      if (random.chance(0.2)) world.spawn(Kind::part_ex, position);
      if (!battle.hack_danger) {
        world.spawn(Kind::part_ex, position);
        if (random.chance(0.5)) world.spawn(Kind::fire_obj, position + Vec2{0, 10});
        play_wreck_sound(game);
      }
      break;
  }
  seat.clear();
  leave_wreck();
}

// Score, the kill counter and coins into the purse, with no regard to withheld rewards.
void OlderVehicle::pay_on_removal() {
  battle_state(game).score_anime += row.reward.score;
  if (row.reward.counter) ++game.state<KillLog>()[*row.reward.counter].kills;
  pay_own_coins(game, row.reward.coins);
}

void OlderVehicle::leave_wreck() {
  // Of the tilts set here only the 191-degree roll passes 90. The origin lies under the wheels, so
  // a plain turn would hang the picture below them; the offset turns it about the hull's middle
  // instead. For an exact half turn at scale 1 the pivot (0, -14) goes to (0, 14), which makes the
  // offset (0, -28).
  const bool overturned_wreck = std::abs(tilt) > 90;
  const Vec2 pivot = overturned_wreck ? hull_middle * scale : Vec2{};
  leave_hulk(*this, wreck_frame, tilt, pivot - rotated(pivot, tilt));
  // This precedes the allied check because an allied row, the bus, has a blast zone.
  if (row.wreck.blast_zone) blast_zone(game, position);
  if (row.side == OlderSide::allied) return;
  burn_remains(game, position + deck);
  fx_burst(game, Fx::wreck_fire, position);
  if (row.wreck.second_burst) fx_burst(game, Fx::impact, position);
  if (row.wreck.blast) enemy_blast(game, position);
}

// ---- Drawing ----

Vec2 OlderVehicle::seat_offset() const {
  const Vec2 seat_point = row.turret_seat * scale;
  return tilt == 0 ? seat_point : rotated(seat_point, tilt);
}

void OlderVehicle::draw(Canvas& canvas) const {
  // After 31 pixels the wheels are at step 3, shown as frame 7 once `joon` is below 60; at 36
  // pixels they are back at step 0.
  const int wheels = static_cast<int>(odometer / pixels_per_wheel_frame) % wheel_frames;
  const int shown = burning ? wreck_frame : wheels + (joon < smoking_joon ? wheel_frames : 0);
  const bool overturned_now = std::abs(tilt) > 90;
  const Vec2 pivot = overturned_now ? hull_middle * scale : Vec2{};
  const Vec2 at = position + pivot - rotated(pivot, tilt);
  const SpriteOptions look{.frame = shown, .scale = scale, .angle = tilt, .color = tint.faded(alpha)};
  if (row.side == OlderSide::allied) return canvas.sprite(sprite, at, look);
  draw_inked(canvas, sprite, at, look, Inking::standing);
  if (counted.counted() && !burning) draw_target_pointer(canvas, *this);
}

}  // namespace parvaz
