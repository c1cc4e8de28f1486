/*
 * Runs a missile that waits on its launcher, climbs, then homes. `on_step` picks the phase from
 * two members: `motor_burning`, which parts sleeping from flying, and `frames_climbed`, which
 * parts the climb from the pursuit. Both only move forward, so no phase comes back.
 */
#include "weapons/enemy_missiles/ambush_missile.hpp"

#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

constexpr double waking_gap = 250;  // pixels between boxes
constexpr int climb_frames = 10;
constexpr double climb_speed = 20;
constexpr double damage = 90;

}  // namespace

AmbushMissile::AmbushMissile(const Spawn& spawn)
    : EnemyMissile(spawn, "ambush_missile"_sprite, Kind::obj_airplane) {
  angle = 90;
  motor_burning = false;
  on_contact(Kind::obj_airplane, [this](Instance& jet) {
    hurt(jet, damage);
    end_with_impact_sound();
  });
}

void AmbushMissile::on_step() {
  const bool base_editor_open = world.exists(Kind::ui_draq_obj_plan);
  if (base_editor_open || held_by_freeze() || !aim_at(Kind::obj_airplane)) return;

  if (!awake()) {
    if (world.gap_to(*this, Kind::obj_airplane) >= waking_gap) return;
    motor_burning = true;
    play_launch_sound(game, 0);
  }
  // This branch precedes the terrain test so that ground by the launcher cannot end the missile in
  // its first ten flying steps. The speed is set anew each time because `held_by_freeze` zeroes
  // it.
  if (frames_climbed < climb_frames) {
    ++frames_climbed;
    leave_trail(Fx::smoke_trail);
    set_speed_y(-climb_speed);
  } else if (touches_terrain()) {
    destroy();
  } else {
    pursuit.step(*this, aim);
  }
}

bool AmbushMissile::touches_terrain() const {
  return world.touching(*this, position - Vec2{5, 0}, Kind::t2_obj) ||
         world.touching(*this, position, Kind::ko10_obj);
}

void AmbushMissile::on_destroy() {
  play_impact_sound(game);
  sky_explosion(game, position);
}

void register_ambush_missile(Registry& registry) {
  registry.add<AmbushMissile>(Kind::pantrs_miss_ground);
}

}  // namespace parvaz
