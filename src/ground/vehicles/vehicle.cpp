/*
 * Runs an enemy vehicle from its spawn to its wreck. Contacts turn it or lower its health but
 * never destroy it; the end step then reads the health and chooses between dying, burning and
 * driving. Fire is a one-way state here: the vehicle stands still and loses health until it dies.
 * While it drives, the distance moved since the last frame feeds the lean, the wheel picture and
 * the stuck counter. Both of the end step's exits lead to `on_destroy`, but only the one for lost
 * health sets `killed`, on which the reward depends.
 */
#include "ground/vehicles/vehicle.hpp"

#include "battle/actor_look.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/property.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/hulk.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

// Health.
constexpr double dying_joon = 1;
constexpr double smoking_joon = 60;
constexpr double rocket_damage = 50;
constexpr double bullet_damage = 5;

// Pixels.
constexpr double edge_turn_margin = 80;
// Smaller than the turning margin, so a vehicle has normally turned round before it is held at the
// edge.
constexpr double edge_stop_margin = 40;
constexpr double lost_below_room = 60;
constexpr double turn_jump = 10;
constexpr double standstill = 0.3;
constexpr Vec2 hop{6, -8};

// Frames.
constexpr int smoke_interval = 6;
// A vehicle that catches fire at 35 points has 34 to lose before it reaches 1, which takes 204
// frames.
constexpr int burn_interval = 6;  // for each point of health
constexpr int bridge_pause_frames = 30;
constexpr int hop_when_stuck = 40;
constexpr int turn_when_stuck = 90;

// Degrees.
constexpr double steepest_tilt = 30;
constexpr double tilt_rate = 1.2;  // a frame
// Added to a lean of at most 30 degrees either way, it gives 161 to 221, which `offset_of` can
// tell from a driving lean by its test for more than 90.
constexpr double overturned_tilt = 191;

constexpr Spread own_pace{0.9, 1.1};  // factor on its drive
constexpr double speed_kept = 0.8;    // from one frame to the next
constexpr double slope_smoothing = 0.1;
constexpr double level_slope = 1e-4;
constexpr double fall_gravity = 1;

// A picture has its wheels in four positions, the same again when damaged, and then the wreck.
constexpr int wheel_frames = 4;
// Frames 0 to 3 are the sound vehicle, 4 to 7 the damaged one and 8 the wreck.
constexpr int wreck_frame = 2 * wheel_frames;
constexpr double pixels_per_wheel_frame = 9;
constexpr Vec2 hull_middle{0, -14};  // what it rolls over about
constexpr Vec2 deck{0, -26};

}  // namespace

Vehicle::Vehicle(const Spawn& spawn, const VehicleRow& vehicle_row)
    : Instance(spawn), row(vehicle_row), battle(battle_state(game)) {
  sprite = row.sprite;
  depth = row.depth;
  joon = spawn.property("joon").number(row.joon.draw(random));  // a room may armour its boss
  acceleration = row.base_acc * veh_cfg[difficulty_column(game)].speed * own_pace.draw(random);
  // A random start keeps vehicles that spawn together from all smoking on the same frames.
  frames_to_smoke = random.whole(0, 3);
  count_delay.start(row.counted_after);

  on_contact(Kind::com_obj, [this](Instance&) { turn_off(1); });
  on_contact(Kind::back_obj, [this](Instance&) { turn_off(-1); });
  on_contact(Kind::dakal31, [this](Instance&) { turn_at_broken_bridge(); });
  on_contact(Kind::racket_obj, [this](Instance& rocket) { take_rocket(rocket); });
  on_contact(Kind::ter_air, [this](Instance& bullet) { take_bullet(bullet); });
  if (row.stops_bullets) on_contact(Kind::ter1, [](Instance& bullet) { bullet.destroy(); });
}

// ---- Contacts ----

void Vehicle::turn_off(int direction) {
  // The direction is set, not reversed, so a contact that lasts several frames does no harm. The
  // speed is left alone and `drive` turns it round gradually: with an acceleration of 0.8, 4
  // pixels a frame becomes 2.4, then 1.12, then 0.096, and then points the other way.
  travel = direction;
  scale.x = std::abs(scale.x) * direction;
  position.x += turn_jump * direction;
}

void Vehicle::turn_at_broken_bridge() {
  // This turn reverses the travel, so without the pause a lasting contact would flip the vehicle
  // again and again.
  if (!game.state<GroundWar>().poll_abor || bridge_pause.running()) return;
  bridge_pause.start(bridge_pause_frames);
  turn_off(-travel);
}

void Vehicle::take_rocket(Instance& rocket) {
  // Death waits for the end step. With 110 points, two rockets leave 10, so the vehicle burns for
  // a while instead of dying at once.
  joon -= rocket_damage;
  explode_rocket(rocket);
  praise_shot(game, {.chance = 0.25});
}

void Vehicle::take_bullet(Instance& bullet) {
  joon -= bullet_damage;
  bullet.destroy();
  if (enemy_gate(game, Gate::flash)) hit_flash(game, position + hull_middle);
}

// ---- Each frame ----

void Vehicle::on_end_step() {
  footing.enemy_climb();
  // While the battle is inactive nothing below runs: no burning, driving or dying. Health lost
  // meanwhile takes effect once it is active again.
  if (battle.inactive()) {
    gravity = 0;
    return set_velocity({});
  }
  if (joon <= dying_joon) {
    killed = true;
    return destroy();
  }
  keep_in_room();
  // Falling out of the room leaves `killed` unset, so it pays nothing.
  if (position.y > world.room_size().y + lost_below_room) return destroy();

  const bool smoke_tick = puff_smoke();
  footing.enemy_ground(fall_gravity);
  if (!burning && joon < burning_joon) catch_fire();
  if (burning) return burn(smoke_tick);
  drive();
  lean_with_slope();
  struggle_if_stuck();
}

void Vehicle::keep_in_room() {
  // The room must be at least 80 pixels wide, or the bounds given to `std::clamp` would cross.
  const double width = world.room_size().x;
  if (position.x < edge_turn_margin) travel = 1;
  if (position.x > width - edge_turn_margin) travel = -1;
  position.x = std::clamp(position.x, edge_stop_margin, width - edge_stop_margin);
}

// Tells whether this is a frame for smoke.
bool Vehicle::puff_smoke() {
  if (--frames_to_smoke > 0) return false;
  frames_to_smoke = smoke_interval;
  if (joon < smoking_joon && enemy_fx_ok(game, position)) {
    fx_burst(game, joon < burning_joon ? Fx::damage_smoke : Fx::wreck_fire, position + hull_middle);
  }
  // True even when no smoke was drawn, since `burn` uses the same beat for its fire.
  return true;
}

void Vehicle::catch_fire() {
  burning = true;
  // Counted once for each vehicle, because the end step calls this only while `burning` is false.
  ++game.state<GroundWar>().tamere;
  // On a slope the wreck goes on lying along the ground.
  if (row.may_overturn && random.chance(0.5)) tilt += overturned_tilt;
}

void Vehicle::burn(bool smoke_tick) {
  set_speed_x(0);
  if (smoke_tick) world.ensure(Kind::fire_pat, position + hull_middle);
  if (++frames_burnt % burn_interval == 0) joon -= 1;
}

void Vehicle::drive() {
  set_speed_x(speed_x() * speed_kept + acceleration * travel);
  // The facing is set again each frame because `keep_in_room` and `struggle_if_stuck` change only
  // `travel`.
  scale.x = std::abs(scale.x) * travel;
}

void Vehicle::lean_with_slope() {
  const double run = std::abs(position.x - previous_position.x);
  odometer += run;
  // Y grows downwards, so climbing gives a positive slope. The test avoids a division by zero, and
  // a standing vehicle keeps its last slope.
  if (run > 0) slope = mix(slope, (previous_position.y - position.y) / run, slope_smoothing);
  if (std::abs(slope) < level_slope) slope = 0;
  // A slope of 0.5 gives about 26.6 degrees; a slope of 1 gives 45 and is cut to 30, which the
  // tilt needs 25 frames to reach from level.
  const double incline = std::clamp(std::atan(slope) / radians(1), -steepest_tilt, steepest_tilt);
  tilt = approach(tilt, incline * travel, tilt_rate);
}

void Vehicle::struggle_if_stuck() {
  if (footing.stalled()) footing.enemy_unstuck(90, 1);
  const bool stuck = std::abs(position.x - previous_position.x) < standstill;
  // Free frames count back twice as fast, so brief halts do not add up. A vehicle that stays stuck
  // hops at 40 and turns round at 90, where the count starts again.
  frames_stuck = std::max(0, frames_stuck + (stuck ? 1 : -2));
  if (frames_stuck == hop_when_stuck) footing.hop({hop.x * travel, hop.y});
  if (frames_stuck >= turn_when_stuck) {
    travel = -travel;
    frames_stuck = 0;
  }
}

// ---- Death ----

void Vehicle::on_destroy() {
  leave_hulk(*this, wreck_frame, tilt, offset_of({}));
  burn_remains(game, position + deck);
  if (row.blast) enemy_blast(game, position);
  leave_debris();
  if (!battle.hack_danger) {
    const bool has_cannon =
        row.arms == VehicleArms::cannon || row.arms == VehicleArms::cannon_and_machine_guns;
    enemy_sound(game, has_cannon ? "diset_sound"_sound : any_death_sound(game), blast_sound_priority,
                Gate::boom);
  }
  if (killed) enemy_reward(game, row.reward);
}

void Vehicle::leave_debris() {
  switch (row.debris) {
    case VehicleDebris::none: break;
    case VehicleDebris::shell_burst: fx_burst(game, Fx::shell_burst, position); break;
    case VehicleDebris::fire: world.spawn(Kind::fire_obj, position + Vec2{0, 10}); break;
    case VehicleDebris::sky_explosion: sky_explosion(game, position); break;
    case VehicleDebris::explosion_and_zone:
      world.spawn(Kind::ex_sky_raket1, position);
      blast_zone(game, position);
      break;
  }
}

// ---- Drawing ----

Vec2 Vehicle::offset_of(Vec2 picture_point) const {
  // A level or leaning vehicle turns about its origin under the wheels, an overturned one about
  // the middle of its hull, so that it lies on its deck. For a half turn at scale 1 the origin
  // goes to {0, -28} and the deck point {0, -26} to {0, -2}, just above the ground.
  if (tilt == 0) return picture_point * scale;
  const bool overturned = std::abs(tilt) > 90;
  const Vec2 pivot = overturned ? hull_middle * scale : Vec2{};
  return pivot + rotated(picture_point * scale - pivot, tilt);
}

void Vehicle::draw(Canvas& canvas) const {
  // The odometer only grows, so the remainder is never negative. After 30 pixels this is wheel
  // frame 3, or frame 7 when the vehicle is damaged.
  const int wheels = static_cast<int>(odometer / pixels_per_wheel_frame) % wheel_frames;
  const int shown = burning ? wreck_frame : wheels + (joon < smoking_joon ? wheel_frames : 0);
  draw_inked(canvas, sprite, position + offset_of({}),
             {.frame = shown, .scale = scale, .angle = tilt, .color = tint.faded(alpha)}, Inking::standing);
  if (counted.counted() && !burning) draw_target_pointer(canvas, *this);
}

}  // namespace parvaz
