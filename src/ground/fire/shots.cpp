/*
 * Defines the ground units' shots as rows of data on one base class, with small subclasses where a
 * row is not enough. The base constructor applies the row and may then run its launch function, so
 * those shots aim themselves on spawning. Other bullets are spawned first and then sent off by
 * `send_bullet` or `fire_at_escort`. Hits on aircraft go through `strike_aircraft`, which also
 * ends the shot.
 */
#include "ground/fire/shots.hpp"

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/fire/interception.hpp"
#include "ground/register_ground.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

// Pixels.
constexpr double bullet_scatter = 200;
constexpr double rifle_earshot = 2000;
// `wide_of` mirrors the draw by a coin toss: 300 lands that far to the left or right, and 0 is on
// target.
constexpr Spread rifle_miss{-50, 400};
constexpr Spread machine_gun_reach{800, 1005};

// Pixels a frame.
constexpr double slowest_rifle_bullet = 30;
constexpr Spread machine_gun_speed{25, 35};
constexpr Spread shrapnel_speed{30, 35};

constexpr double rifle_priority = 4;
constexpr double bomb_hit_chance = 0.6;
constexpr Spread team_bullet_damage{5, 10};

// ---- Shots that aim themselves ----

// A rifle is heard only near the helicopter, and no two shots are equally loud.
void sound_rifle(Instance& shot, std::initializer_list<SoundName> sounds) {
  if (shot.world.gap_to(shot, Kind::hilecopter_obj) >= rifle_earshot) return;
  Random& chance = shot.game.cosmetic_random;
  const SoundName sound = chance.pick(sounds);
  play_sfx(shot.game, sound, rifle_priority, 1 - chance.real());
}

Vec2 wide_of(Vec2 target, Random& random) {
  const double miss = rifle_miss.draw(random);
  return target + Vec2{random.chance(0.5) ? miss : -miss, 0};
}

// Sounds the shot, and gives its speed.
double fire_rifle(Instance& shot) {
  sound_rifle(shot, {"ak47_sound"_sound, "ak47_sound2"_sound});
  // The upper end is battle state, so the speed of rifle bullets can change during play.
  return shot.random.real(slowest_rifle_bullet, battle_state(shot.game).speed_p_h_speed);
}

void launch_from_machine_gun(Instance& shot) {
  const double reach = machine_gun_reach.draw(shot.random);
  Vec2 target;
  // The order is the preference: a soldier is considered only when the helicopter is out of reach.
  // One reach is drawn for both, so it varies from shot to shot but not between the two.
  for (const Kind kind : {Kind::hilecopter_obj, Kind::iranian_soljer}) {
    if (shot.world.gap_to(shot, kind) >= reach) continue;
    target = shot.world.nearest(kind, shot.position)->position;
    break;
  }
  const double speed = machine_gun_speed.draw(shot.random);
  sound_rifle(shot, {"ak47_sound2"_sound});
  shot.head_for(wide_of(target, shot.random), speed);
}

void launch_at_helicopter(Instance& shot) {
  const double speed = fire_rifle(shot);
  // With no helicopter the bullet gets no motion, and its lifetime clears it away.
  if (const Instance* helicopter = shot.world.first(Kind::hilecopter_obj)) {
    shot.head_for(wide_of(helicopter->position, shot.random), speed);
  }
}

void launch_eastward(Instance& shot) {
  Random& random = shot.random;
  const double speed = fire_rifle(shot);
  // Only the direction of this offset counts, not its length. {10, -10} climbs at 45 degrees, the
  // steepest; {10, 5} dips by about 27.
  const Vec2 ahead{random.real(10, 50), random.chance(0.5) ? random.real(5) : -random.real(10)};
  shot.head_for(shot.position + ahead, speed);
}

void launch_as_shrapnel(Instance& shot) {
  const double speed = shrapnel_speed.draw(shot.random);
  // Shrapnel has no target: any heading is as likely as another.
  shot.set_motion(shot.random.real(360), speed);
  play_gun_sound(shot.game);
}

using enum ShotRow::Stops;

constexpr ShotRow plain_shots[]{
    {Kind::ter1, "enemy_tracer"_sprite, 30},
    {Kind::ter_tr_hile_human1, "enemy_tracer"_sprite, 90, ground_and_mountains, 1, launch_from_machine_gun},
    {Kind::ter12_hile_human, "enemy_tracer"_sprite, 30, ground_and_mountains, 0.5, launch_at_helicopter},
    {Kind::ter12_hile_human_iran, "enemy_tracer"_sprite, 30, ground_and_mountains, 0.5, launch_eastward},
    {Kind::ter_top, "flak_shell"_sprite, 90, ground_and_mountains, 0.7, launch_as_shrapnel},
};
constexpr ShotRow team_bullet{Kind::ter1_red, "enemy_tracer"_sprite, 30};
// A lifetime of 0 starts no timer, so the class itself must get rid of bullets that hit nothing.
constexpr ShotRow allied_bullet{Kind::ter11, "allied_tracer"_sprite, 0, ground};
constexpr ShotRow tank_shell{Kind::gloleh_ter_tank, "flak_shell"_sprite, 0, nothing};
constexpr ShotRow streak{Kind::ter1_3, "enemy_tracer"_sprite, 30, nothing};
constexpr ShotRow puff{Kind::ter_follow_particl, "particle_smoke"_sprite, 15, nothing, 0.5};

// ---- Shots with a rule of their own ----

// `ter11`: the allied gun's bullet. It flies until it hits something or has left the room.
class AlliedBullet final : public GroundShot {
 public:
  explicit AlliedBullet(const Spawn& spawn) : GroundShot(spawn, allied_bullet) {
    play_gun_sound(game);
    on_contact(Kind::mig23_obj,
               [this](Instance& fighter) { strike_aircraft(*this, fighter, damage, strike_priority); });
  }

 private:
  static constexpr double damage = 5;
  static constexpr double strike_priority = 6;
  static constexpr double lost_beyond = 500;  // pixels outside the room

  void on_end_step() override {
    // In a room 4000 pixels wide, the bullet goes once its x is below -500 or above 4500.
    if (!Rect::at({}, world.room_size()).grown(lost_beyond).contains(position)) destroy();
  }
};

// `gloleh_ter_tank`: only for show. It bursts when the lifetime that its tank gave it is over.
class TankShell final : public GroundShot {
 public:
  explicit TankShell(const Spawn& spawn) : GroundShot(spawn, tank_shell) {}

 private:
  void expire() override {
    // Half of the shells show a burst, but each one is heard.
    if (random.chance(0.5)) world.spawn(Kind::part_ex, position);
    play_explosion_sound(game);
    destroy();
  }
};

// `ter1_3`: a tracer that grows ever longer, the riflemen's at the transports that we escort.
class TracerStreak final : public GroundShot {
 public:
  explicit TracerStreak(const Spawn& spawn) : GroundShot(spawn, streak) {}

 private:
  // The lifetime of 30 frames is what bounds the growth. Stretching along x follows the flight
  // only because `fire_at_escort` turns the streak to its heading.
  void on_end_step() override { scale.x += 1; }
};

// `ter_follow_particl`: a puff that shrinks and fades.
class ShotPuff final : public GroundShot {
 public:
  // Alpha and scale run together: from 0.5 they lose 0.01 a step and are near 0.35 when the 15
  // frames are over.
  explicit ShotPuff(const Spawn& spawn) : GroundShot(spawn, puff) { alpha = puff.size; }

 private:
  void on_step() override {
    alpha -= 0.01;
    scale = {alpha, alpha};
  }
};

}  // namespace

GroundShot::GroundShot(const Spawn& spawn, const ShotRow& row) : Instance(spawn) {
  sprite = row.sprite;
  scale = {row.size, row.size};
  depth = shot_depth;
  munition = true;
  if (row.lifetime > 0) lifetime.start(row.lifetime);
  const auto end = [this](Instance&) { destroy(); };
  if (row.stopped_by != nothing) on_contact(Kind::t2_obj, end);
  if (row.stopped_by == ground_and_mountains) on_contact(Kind::ko10_obj, end);
  // Last, so that a launch finds the sprite, lifetime and contacts in place. It runs while the
  // base is being built, and must not count on anything a subclass adds.
  if (row.launch) row.launch(*this);
}

TeamBullet::TeamBullet(const Spawn& spawn, Team owner_team)
    : GroundShot(spawn, team_bullet), TeamMember{owner_team} {
  // Both teams share the red row, so blue swaps the sprite after the base has applied it.
  if (team == Team::blue) sprite = allied_bullet.sprite;
  on_contact({Kind::obj_airplane, Kind::anim1air}, [this](Instance& aircraft) { strike(aircraft); });
}

void TeamBullet::on_end_step() {
  // The chance is drawn afresh in each frame in which the path crosses a bomb, so a bullet that
  // fails once may still succeed in the next.
  intercept_bomb(*this, team, bomb_hit_chance);
}

void TeamBullet::strike(Instance& aircraft) {
  // A bullet passes through aircraft of its own side unspent. `side_of` counts an aircraft without
  // a team as blue, so red bullets hit it and blue ones do not.
  if (side_of(aircraft) != team) strike_aircraft(*this, aircraft, team_bullet_damage.draw(random));
}

void send_bullet(Instance& bullet, Vec2 target, double speed, double spread) {
  // The scatter is sideways only. A spread of 0.5 lands within 100 pixels of the target, and 0
  // aims straight at it.
  bullet.head_for(target + Vec2{bullet.random.real(-bullet_scatter, bullet_scatter) * spread, 0}, speed);
  // The heading exists only once `head_for` has set the motion, so the angle comes second.
  bullet.angle = bullet.heading();
}

void fire_bullet(World& world, Kind bullet, Vec2 from, Vec2 target, double speed, double spread) {
  // If the spawn yields nothing, no shot is fired and the caller is not told.
  if (Instance* shot = world.spawn(bullet, from)) send_bullet(*shot, target, speed, spread);
}

void fire_at_escort(World& world, Vec2 from, const Instance& escort) {
  Instance* shot = world.spawn(Kind::ter1_3, from);
  if (!shot) return;
  // The shot must exist first, because its sound depends on its distance from the helicopter and
  // its speed on its own random source.
  const double speed = fire_rifle(*shot);
  shot->head_for(wide_of(escort.position, shot->random), speed);
  shot->angle = shot->heading();
}

// Does not ask whose aircraft it is; callers that spare their own side must check before. The
// flash needs the shot's position, and the shot is destroyed last.
void strike_aircraft(Instance& shot, Instance& aircraft, double damage, double sound_priority) {
  play_sfx(shot.game, any_strike_sound(shot.game), sound_priority);
  hit_flash(shot.game, shot.position);
  hurt(aircraft, damage);
  shot.destroy();
}

void register_shots(Registry& registry) {
  // The plain rows share one class and differ only in data. The others take their kind from their
  // row, so a kind is named in one place.
  registry.add_rows<GroundShot>(plain_shots);
  registry.add<TeamBullet>(team_bullet.kind);
  registry.add<AlliedBullet>(allied_bullet.kind);
  registry.add<TankShell>(tank_shell.kind);
  registry.add<TracerStreak>(streak.kind);
  registry.add<ShotPuff>(puff.kind);
}

}  // namespace parvaz
