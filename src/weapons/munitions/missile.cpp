/*
 * Holds the launch motion, the contacts and the endings that guided missiles have in common. The
 * constructor sets the fall and the obstacles that end the flight, and the endings here all come
 * down to `destroy()`. Only an obstacle met through `end_on` is left in `struck`, from where
 * `burst` hands it to the blast.
 */
#include "weapons/munitions/missile.hpp"

#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/praise.hpp"

namespace parvaz {
namespace {

constexpr double drop_gravity = 0.2;
constexpr double launch_kick = -3;  // px a frame, to the left whichever way it flies
constexpr double vehicle_damage = 100;
constexpr double ground_clearance = 5;
// Y grows downwards, so this is 900 px up and 100 px to the left.
constexpr Vec2 pull_up_offset{-100, -900};
constexpr double aim_box_side = 80;

constexpr double launch_sound_priority = 1;

}  // namespace

Missile::Missile(const Spawn& spawn, SpriteName look) : Munition(spawn, look) {
  gravity = drop_gravity;
  on_contact({Kind::t2_obj, Kind::us_raket1}, [this](Instance& obstacle) { end_on(obstacle); });
}

void Missile::drop_from_jet() {
  const PlayerAircraft* jet = player_jet(world);
  const double cruise = game.state<Loadout>().speed_p;
  // At a cruise speed of 10 it leaves at 7 to the right or at -13 to the left.
  set_speed_x((jet && jet->heads_left() ? -cruise : cruise) + launch_kick);
  face_motion();
}

void Missile::play_launch_sound(double loudness) {
  if (loudness > 0) play_sfx(game, "miss_shot_sound"_sound, launch_sound_priority, loudness);
}

void Missile::end_on_flares(Kind flare) {
  on_contact(flare, [this](Instance& decoy) {
    decoy.destroy();
    destroy();
  });
}

void Missile::wreck(Instance& vehicle) {
  hurt(vehicle, vehicle_damage);
  // The vehicle goes whatever strength the damage has left it.
  vehicle.destroy();
  end_on_direct_hit();
}

void Missile::end_on_direct_hit() {
  destroy();
  praise_shot(game);
}

std::optional<Vec2> Missile::pull_up_point() const {
  const auto grazes = [this](Kind terrain) { return world.gap_to(*this, terrain) < ground_clearance; };
  if (!grazes(Kind::t2_obj) && !grazes(Kind::ko10_obj)) return std::nullopt;
  return position + pull_up_offset;
}

void Missile::burst() {
  // Old effects are cleared before the impact is added, so that the new one is not cleared with
  // them.
  game.particles.clear_effects();
  fx_burst(game, Fx::impact, position);
  blast_damage(game, blasts::splinters, position, struck.get());
}

void Missile::draw_aim_box(Canvas& canvas, Vec2 centre, Color color) const {
  const Vec2 corner{aim_box_side / 2, aim_box_side / 2};
  // From two opposite corners, a line runs to each neighbouring corner: four sides, coloured at
  // those two corners and white at the others.
  for (const double turn : {0, 180}) {
    for (const double side : {-90, 90}) {
      canvas.shaded_line({centre + rotated(corner, turn), color},
                         {centre + rotated(corner, turn + side), white}, 1.5);
    }
  }
}

}  // namespace parvaz
