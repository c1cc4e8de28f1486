/*
 * Flies bombs and rockets that are used again and again. `activate` brings a parked instance into
 * play, and `deactivate` parks it after an explosion or a loss; `active` keeps parked ones from
 * stepping or exploding. The velocity has to be set before `activate`, which turns the sprite
 * along it. Team rockets fly by the same code but are created for one flight and destroyed at its
 * end.
 */
#include "weapons/munitions/pooled.hpp"

#include "battle/actor_look.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/wreck_fire.hpp"
#include "weapons/munitions/register_munitions.hpp"
#include "weapons/pool.hpp"

namespace parvaz {
namespace {

constexpr std::size_t bomb_pool_size = 15;
constexpr std::size_t racket_pool_size = 15;

constexpr Vec2 bomb_rack{0, 6};        // from the aircraft's position
constexpr double bomb_speed_loss = 1;  // against the cruise speed, px a frame
constexpr double bomb_gravity = 0.8;
constexpr Vec2 bomb_margin{200, 20};  // beside and below the room
constexpr Vec2 tank_hit_offset{0, 10};

constexpr double rocket_acceleration = 1;
constexpr double rocket_margin = 800;  // round the room
constexpr double rocket_tank_damage = 10;
constexpr double rocket_flame_length = 34;

// `obj_bomb_pool`: makes the pools ahead of the fighting, and holds two of them.
class MunitionPools final : public Instance {
 public:
  // Filling the pools here means that a later shot only has to find a free instance.
  explicit MunitionPools(const Spawn& spawn) : Instance(spawn) {
    visible = false;
    bomb_pool.fill(world);
    racket_pool.fill(world);
    fill_destro_pool(game);
  }

  Pool<Bomb, bomb_pool_size> bomb_pool{Kind::bomb};
  Pool<Rocket, racket_pool_size> racket_pool{Kind::racket_obj};
};

// A point above the room does not count, however high. With a margin of 200 in a room 3000 px
// wide, x is outside below -200 and above 3200.
bool is_beside_or_below(Vec2 point, Vec2 room_size, Vec2 margin) {
  return point.x < -margin.x || point.x > room_size.x + margin.x || point.y > room_size.y + margin.y;
}

bool segment_crosses(Vec2 from, Vec2 to, const Rect& box) {
  const Vec2 corners[] = {
      box.top_left(), {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  Shape shape;
  // The corners are already in room coordinates, so the shape is neither scaled, turned nor moved.
  shape.assign(corners, {1, 1}, 0);
  return shape.meets_segment({}, from, to);
}

}  // namespace

PooledMunition::PooledMunition(const Spawn& spawn) : Munition(spawn, {}) {
  deactivate();
}

void PooledMunition::activate(SpriteName look, Vec2 at) {
  active = visible = true;
  sprite = look;
  // Both are set, so that the jump from the parking place is not taken for motion.
  position = previous_position = at;
  face_motion();
}

void PooledMunition::deactivate() {
  active = visible = false;
  sprite = {};  // and with it the mask
  position = parking_place;
  // The instance goes on existing, so any speed or gravity left would carry it away from the
  // parking place.
  set_speed(0);
  gravity = 0;
  angle = 0;
}

Bomb::Bomb(const Spawn& spawn) : PooledMunition(spawn) {
  on_contact({Kind::t2_obj, Kind::ko10_obj}, [this](Instance&) { explode(); });
  on_contact(Kind::abrams_obj1, [this](Instance& vehicle) {
    // The effect comes before `explode`, which moves the bomb to the parking place.
    fx_burst(game, game.cosmetic_random.pick({Fx::tank_hit, Fx::tank_hit_sparks}),
             position + tank_hit_offset);
    explode(&vehicle);
  });
}

void Bomb::bomb_activate(const PlayerAircraft& plane) {
  // At a cruise speed of 10 the bomb leaves at 9, or at -9 to the left, and keeps the aircraft's
  // climb or dive.
  const double forward = game.state<Loadout>().speed_p - bomb_speed_loss;
  drop(plane.position, {plane.heads_left() ? -forward : forward, plane.speed_y()});
}

void Bomb::drop(Vec2 from, Vec2 velocity) {
  set_velocity(velocity);
  gravity = bomb_gravity;
  activate("bomb_250"_sprite, from + bomb_rack);
  whistle.start();
}

void Bomb::explode(const Instance* target) {
  // A second contact after the first has set it off does nothing, so one drop gives one blast.
  if (!active) return;
  whistle.stop();
  // The blast needs the position, which `deactivate` overwrites.
  bomb_blast(game, position, target);
  deactivate();
}

void Bomb::on_step() {
  if (!active) return;
  face_motion();
  // A bomb that misses everything still goes off, and so returns to the pool.
  if (is_beside_or_below(position, world.room_size(), bomb_margin)) explode();
}

void Bomb::draw(Canvas& canvas) const {
  draw_inked(canvas, *this);
}

Rocket::Rocket(const Spawn& spawn) : PooledMunition(spawn), TeamMember{Team::blue} {
  on_contact(Kind::abrams_tank1, [this](Instance& tank) {
    explode(&tank);
    hurt(tank, rocket_tank_damage);
  });
  on_contact({Kind::us_raket1, Kind::abrams_obj, Kind::magar1_obj, Kind::dakall_obj, Kind::t2_obj,
              Kind::kshte_1_obj, Kind::kshte_2_obj},
             [this](Instance& target) { explode(&target); });
}

void Rocket::launch(Vec2 from, double direction, double start_speed) {
  set_motion(direction, start_speed);
  activate("rocket"_sprite, from);
}

void Rocket::explode(const Instance* target) {
  if (!active) return;
  rocket_blast(game, position, target);
  retire();
}

void Rocket::on_step() {
  if (!active) return;
  set_speed(speed() + rocket_acceleration);
  // Follows the change of speed, so that the path checked is the one flown in this frame.
  catch_passed_aircraft();
  leave_trail(Fx::rocket_trail);
  face_motion();
  if (is_lost()) retire();
}

void Rocket::draw(Canvas& canvas) const {
  draw_motor_flame(canvas, rocket_flame_length);
  draw_inked(canvas, *this);
}

// A fast rocket would jump over an aircraft, so this frame's motion is made to end on the first in its way.
void Rocket::catch_passed_aircraft() {
  const Instance* first = nullptr;
  for (const Instance& aircraft : world.each(Kind::anim1air)) {
    // Skips its own team and those with no `joon` left; an aircraft that has no such value counts
    // as 0.
    if (team_of(aircraft) == team || joon_of(aircraft).value_or(0) <= 0) continue;
    if (!segment_crosses(position, position + velocity(), aircraft.box())) continue;
    if (!first || distance(position, aircraft.position) < distance(position, first->position))
      first = &aircraft;
  }
  // One frame's motion short of the aircraft: at a velocity of 40 to the right, an aircraft at x
  // 500 puts the rocket at 460.
  if (first) position = first->position - velocity();
}

bool Rocket::is_lost() const {
  // At y -900 it is kept while the fuse runs, as it may still come down, and lost once the fuse
  // has stopped.
  const bool climbs_for_ever = position.y < -rocket_margin && !fuse.running();
  return climbs_for_ever || is_beside_or_below(position, world.room_size(), {rocket_margin, rocket_margin});
}

void Rocket::retire() {
  // A fuse left running would carry over into the instance's next flight.
  fuse.cancel();
  deactivate();
  // No pool would find a team rocket again, so it is removed.
  if (!pooled) destroy();
}

// An instance of another type is left alone.
void explode(Instance& bomb) {
  if (auto* pooled = as<Bomb>(&bomb)) pooled->explode();
}

void explode_rocket(Instance& rocket) {
  if (auto* pooled = as<Rocket>(&rocket)) pooled->explode();
}

// Null when the room has no pools or no bomb is free; callers must check.
Bomb* get_bomb(World& world) {
  auto* pools = world.first<MunitionPools>(Kind::obj_bomb_pool);
  return pools ? pools->bomb_pool.find_free(world) : nullptr;
}

Rocket* get_racket(World& world) {
  auto* pools = world.first<MunitionPools>(Kind::obj_bomb_pool);
  return pools ? pools->racket_pool.find_free(world) : nullptr;
}

Rocket& fire_team_rocket(World& world, Team owner_team, Vec2 from, double direction, double start_speed) {
  Rocket& rocket = world.create<Rocket>(Kind::racket_obj, from);
  rocket.team = owner_team;
  // Makes `retire` destroy it. No fuse is started here, so unless the caller starts one, it is
  // lost as soon as it is more than 800 px above the room.
  rocket.pooled = false;
  rocket.launch(from, direction, start_speed);
  return rocket;
}

void register_pooled_munitions(Registry& registry) {
  registry.add<MunitionPools>(Kind::obj_bomb_pool);
  registry.add<Bomb>(Kind::bomb);
  registry.add<Rocket>(Kind::racket_obj);
}

}  // namespace parvaz
