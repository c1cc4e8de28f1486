/*
 * Runs the enemy's guns from one table and adds an allied gun with a class of its own. `EnemyGun`
 * turns towards its target in `on_step`, while `try_to_fire` checks range, the shell limit and the
 * endless battle's ration before it spends a shot, and `next_delay` draws the pause. Rows marked
 * `tuned` adjust range, period and limit by the difficulty's column of `veh_cfg`; sentries keep
 * one range for life.
 */
#include "ground/air_defence/guns.hpp"

#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/fire/shots.hpp"
#include "ground/register_ground.hpp"

namespace parvaz {
namespace {

constexpr int live_shell_limit = 8;  // on easy, from all guns together
constexpr Spread steady_fire{10, 20};

constexpr GunRow guns[]{
    {.kind = Kind::tank_top1_1_obj,
     .sprite = "tank_cannon"_sprite,
     .shot = Kind::tank_top_ter,
     .range = {500, 800},
     .period = {15, 30},
     .rationed_as = ShotClass::shell,
     .tuned = true},
    {.kind = Kind::tank_top1_1_obj1,
     .sprite = "flak_cannon"_sprite,
     .shot = Kind::tank_top_ter,
     .range = {flak_range},
     .period = steady_fire,
     .operation_range = operation_flak_range},
    {.kind = Kind::ter_bar_tank1_1_obj,
     .sprite = "roof_gun"_sprite,
     .range = machine_gun_range,
     .period = steady_fire,
     .rationed_as = ShotClass::bullet},
    {.kind = Kind::ter_bar_tank1_1_obj1,
     .sprite = "roof_gun"_sprite,
     .target = Kind::hilecopter_obj,
     .shot = Kind::ter_tr_hile_human1,
     .range = {800, 1005},
     .period = rapid_fire,
     .sentry = true,
     .muzzle = 10},
    {.kind = Kind::terbar1_hilicopter,
     .sprite = "twin_gun"_sprite,
     .target = Kind::hilecopter_obj,
     .shot = Kind::ter_tr_hile_human1,
     .range = machine_gun_range,
     .period = rapid_fire,
     .size = 0.5},
    {.kind = Kind::terbar1, .sprite = "twin_gun"_sprite, .range = machine_gun_range, .period = rapid_fire},
    {.kind = Kind::terbar1_22, .sprite = "twin_gun"_sprite, .range = machine_gun_range, .period = rapid_fire},
};

// `terbar11`: our own gun. It turns only to fire, at fighters before missiles.
class AlliedGun final : public Turret {
 public:
  explicit AlliedGun(const Spawn& spawn) : Turret(spawn, "allied_twin_gun"_sprite) {}

 private:
  static constexpr double bullet_speed = 35;
  static constexpr std::pair<Kind, Spread> ranges[]{
      {Kind::mig23_obj1, {500, 900}}, {Kind::mig23_obj, {500}}, {Kind::character_ract_obj, {500}}};

  void try_to_fire() override {
    // The order is the priority: the first raider kind found in range is fired at and ends the
    // search.
    for (const auto& [raider, range] : ranges) {
      if (gap_to(raider) >= range.draw(random)) continue;
      // `world.first` is dereferenced unchecked, so `gap_to` must not come out below the range
      // when no such raider exists.
      const Vec2 target = world.first(raider)->position;
      face(target);
      return fire_bullet(world, Kind::ter11, discharge(), target, bullet_speed);
    }
  }

  double next_delay() override { return rapid_fire.draw(random); }
};

}  // namespace

EnemyGun::EnemyGun(const Spawn& spawn, const GunRow& gun_row)
    : Turret(spawn, gun_row.sprite, gun_row.size), row(gun_row) {
  if (row.sentry) sentry_range = row.range.draw(random);
  // `resting` flips in every step, so this random start puts about half of the tuned guns on the
  // other step.
  if (row.tuned) resting = random.chance(0.5);
}

void EnemyGun::on_step() {
  if (row.sentry) return keep_watch();
  if (row.tuned) resting = !resting;
  if (resting) return;
  if (const Instance* target = world.first(row.target)) face(target->position);
}

// Looks for the row's target first, and for allied soldiers only when that is out of range. With
// neither in range, `watched` keeps the last sighting. The gun turns only while the row's target
// exists, even when it is a soldier that it watches.
void EnemyGun::keep_watch() {
  for (const Kind quarry : {row.target, Kind::iranian_soljer}) {
    if (gap_to(quarry) >= sentry_range) continue;
    watched = world.nearest(quarry, position)->position;
    break;
  }
  if (world.exists(row.target)) face(watched);
}

void EnemyGun::try_to_fire() {
  if (gap_to(row.target) >= draw_range()) return;
  // Counts the live shots of this kind from all guns, so with a cap of 2 a tuned gun holds its
  // fire at 10.
  if (row.tuned && world.count(row.shot) >= live_shell_limit + veh_cfg[difficulty_column(game)].cap) return;
  if (row.rationed_as && !endless_fire_ok(game, *row.rationed_as, position)) return;

  const Vec2 muzzle = discharge(row.muzzle);
  if (row.shot == Kind::ter1) {
    fire_bullet(world, row.shot, muzzle, world.first(row.target)->position, machine_gun_bullet_speed);
    play_gun_sound(game);
  } else {
    world.spawn(row.shot, muzzle);
  }
}

double EnemyGun::next_delay() {
  return row.period.draw(random) * (row.tuned ? veh_cfg[difficulty_column(game)].fire_t : 1);
}

double EnemyGun::draw_range() {
  if (row.sentry) return sentry_range;
  // `manage_level` marks a special operation. Its range is fixed and not scaled by difficulty:
  // 1300 for the flak gun instead of 750.
  if (row.operation_range && world.exists(Kind::manage_level)) return *row.operation_range;
  return row.range.draw(random) * (row.tuned ? veh_cfg[difficulty_column(game)].range : 1);
}

void register_guns(Registry& registry) {
  registry.add_rows<EnemyGun>(guns);
  registry.add<AlliedGun>(Kind::terbar11);
}

}  // namespace parvaz
