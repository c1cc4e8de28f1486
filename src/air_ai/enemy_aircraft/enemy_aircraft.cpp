/*
 * Holds the set-up, contact rule and drawing that enemy aircraft share. A derived constructor
 * passes its sprite here, then calls `turned_away` and must return at once if that is true.
 */
#include "air_ai/enemy_aircraft/enemy_aircraft.hpp"

#include "battle/actor_look.hpp"
#include "battle/view_bounds.hpp"
#include "core/kinds.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/munitions/munition.hpp"
#include "weapons/munitions/praise.hpp"

namespace parvaz {
namespace {

constexpr double aircraft_depth = munition_depth - 10;

}  // namespace

EnemyAircraft::EnemyAircraft(const Spawn& spawn, SpriteName look) : Instance(spawn) {
  sprite = look;
  depth = aircraft_depth;
}

bool EnemyAircraft::heads_left() const {
  return points_left(heading());
}

// With a limit of 5, a sixth fighter counts 6, itself included, and discards itself.
bool EnemyAircraft::turned_away(int most_fighters) {
  if (world.count(Kind::mig23_obj) > most_fighters) discard();
  return !alive();
}

void EnemyAircraft::face_motion() {
  angle = heading();
  // Only the sign changes, so a drawing scaled to 0.8 becomes -0.8 on the way left.
  scale.y = std::copysign(scale.y, heads_left() ? -1 : 1);
}

bool EnemyAircraft::out_of_area() const {
  return !battle_area(world.room_size()).contains(position);
}

void EnemyAircraft::applaud_hit() {
  play_impact_sound(game);
  praise_shot(game, {.chance = 0.25, .priority = 40});
}

void EnemyAircraft::take_passing_rockets(Spread damage) {
  on_contact(Kind::racket_obj, [this, damage](Instance&) {
    // The rocket is not destroyed, so each contact draws its damage anew.
    joon -= damage.draw(random);
    applaud_hit();
  });
}

void EnemyAircraft::draw(Canvas& canvas) const {
  draw_inked(canvas, *this);
}

}  // namespace parvaz
