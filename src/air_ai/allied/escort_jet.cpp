#include "air_ai/allied/escort_jet.hpp"

#include "battle/actor_look.hpp"
#include "battle/battle_state.hpp"
#include "core/angles.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/geometry.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr double upright_frame = 20;  // of a jet's poses: level, wheels up

// Beyond these it has flown out of the fight, in pixels from the room's edges.
constexpr double beyond_side = 500;
constexpr double beyond_top = 2000;
constexpr double arrival_frames = 12;

}  // namespace

EscortJet::EscortJet(const Spawn& spawn) : Instance(spawn), TeamMember{Team::blue} {
  sprite = "f5_b1_sp"_sprite;
  frame = upright_frame;
  scale = {drawn_scale, drawn_scale};
  aim = position + Vec2{-1000, 0};
  set_motion(180, cruise_speed);
}

void EscortJet::fly_to(Vec2 point, double at_speed) {
  aim = point;
  cruise_speed = at_speed;
  arrived = false;
}

// A point inside either circle that it turns on cannot be reached: turning for it, it would circle it.
bool EscortJet::within_turn(Vec2 point) const {
  const double radius = cruise_speed / radians(turn_rate);
  return distance(point, position + polar(radius, heading() + 90)) < radius ||
         distance(point, position + polar(radius, heading() - 90)) < radius;
}

void EscortJet::on_step() {
  if (joon < 1) return destroy();
  const Vec2 room = world.room_size();
  if (position.x < -beyond_side || position.x > room.x + beyond_side || position.y < -beyond_top) {
    return discard();
  }
  if (battle_state(game).inactive()) return set_speed(0);
  // Once there it flies on as it goes, until it is given another point or leaves the room.
  if (!arrived) arrived = distance(position, aim) < cruise_speed * arrival_frames || within_turn(aim);
  set_motion(arrived ? heading() : angle_rotate(heading(), heading_to(position, aim), turn_rate),
             cruise_speed);
  angle = heading();
  scale.y = points_left(angle) ? -drawn_scale : drawn_scale;
  fx_burst(game, Fx::exhaust, position - polar(60 * drawn_scale, angle));
}

void EscortJet::on_destroy() {
  fx_burst(game, Fx::aircraft_blast, position);
  play_explosion_sound(game);
}

void EscortJet::draw(Canvas& canvas) const {
  draw_inked(canvas, *this, Inking::flying);
}

}  // namespace parvaz
