/*
 * Flies a bomb whose sink the player steers while the view follows it. The constructor takes the
 * view, suspends the follow cameras and holds a freeze; return_control() undoes this, either when
 * called early or at clean-up. Each step changes only the vertical speed, by the stick while
 * control lasts and by gravity after that, and the end step eases the view toward a point ahead.
 * active_gbomb in the shared battle state tells which bomb owns the view.
 */
#include "weapons/munitions/glide_bomb.hpp"

#include "battle/actor_look.hpp"
#include "battle/player_aircraft.hpp"
#include "battle/view_bounds.hpp"
#include "core/kinds.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

// Pixels a frame.
constexpr double glide_speed = 16;
constexpr double vspeed_max = 18;
constexpr double gravity_accel = 0.45;
constexpr double pitch_response = 0.12;  // the share of the gap to the stick's wish closed each frame

constexpr double side_margin = 5;           // pixels beside the room
constexpr double steepest_left_dive = 260;  // from a steeper one it flies off to the right

constexpr Vec2 view_lead{300, 160};  // ahead and below, where it is going
constexpr double view_easing = 0.12;

constexpr Color guide_yellow = rgb(0xFFFF00);
constexpr double guide_opacity = 0.85;

void glide_blast(Game& game, Vec2 at) {
  wide_bomb_blast(game, blasts::glide_bomb, at);
}

constexpr Kind terrain[] = {Kind::t2_obj, Kind::ko10_obj};
constexpr BombRow glide_row{
    .kind = Kind::Gbomb, .sprite = "glide_bomb"_sprite, .life = 500, .hits = terrain, .blast = glide_blast};

}  // namespace

GlideBomb::GlideBomb(const Spawn& spawn) : FallingBomb(spawn, glide_row) {
  const PlayerAircraft* jet = player_jet(world);
  // A jet heading of 180 sends it left; 265 sends it right, and so does a missing jet. Any upward
  // speed is dropped, as this bomb only sinks.
  const bool left = jet && jet->heading() > 90 && jet->heading() < steepest_left_dive;
  set_velocity({left ? -glide_speed : glide_speed, std::max(speed_y(), 0.0)});
  face_motion();
  take_control();
}

void GlideBomb::take_control() {
  battle.active_gbomb = battle.cam_follow = self;
  world.suspend_all(Kind::fllowe_mouse);
  if (!battle.inactive()) freeze.hold();
}

void GlideBomb::return_control() {
  // Runs a second time at clean-up for a bomb that was let go early. By then active_gbomb no
  // longer names it, so the view, which may belong to a newer bomb, is left alone.
  being_controlled = false;
  freeze.release();
  if (!has_the_view()) return;

  battle.active_gbomb = {};
  battle.cam_follow = player_aircraft(game);
  world.resume_all(Kind::fllowe_mouse);
  // The camera sets out from here, so that the blast is seen and the way back is a pan and not a cut.
  for (Instance& camera : world.each(Kind::fllowe_mouse)) camera.position = world.view.centre();
}

void GlideBomb::on_step() {
  const Vec2 room = world.room_size();
  if (position.x < -side_margin || position.x > room.x + side_margin || position.y > room.y) return destroy();

  double sink = speed_y() + gravity_accel;
  if (being_controlled && battle.active_gbomb && world.exists(Kind::obj_analog_stick)) {
    // Stick pitch -1 asks for level flight, 0 for a sink of 9 and 1 for 18. From a sink of 4 with
    // the stick at 0, the next is 4 + 0.12 * 5 = 4.6.
    const double wish = clamp01((battle.stick_pitch + 1) / 2) * vspeed_max;
    sink = mix(speed_y(), wish, pitch_response);
  }
  set_speed_y(std::clamp(sink, 0.0, vspeed_max));
  face_motion();
}

void GlideBomb::on_end_step() {
  if (!has_the_view()) return;
  const Vec2 size = world.view.size();
  const Vec2 ahead = position + Vec2{view_lead.x * sign(speed_x()), view_lead.y};
  const Vec2 wanted = view_centre_within(ahead, size, world.room_size());
  world.view = Rect::around(mix(world.view.centre(), wanted, view_easing), size);
}

// Without this, a bomb that ends while still flown would leave the follow cameras suspended.
void GlideBomb::on_clean_up() {
  return_control();
}

void GlideBomb::draw(Canvas& canvas) const {
  draw_inked(canvas, *this);
  if (!being_controlled) return;
  const Color color = guide_yellow.faded(guide_opacity);
  canvas.ring(position, 20, 1.5, color);
  for (const double side : {0, 90, 180}) {
    canvas.line(position + polar(30, side), position + polar(16, side), 2, color);
  }
}

void GlideBomb::draw_gui(Canvas& canvas) const {
  if (!has_the_view()) return;
  const Rect bar = Rect::around({game.screen.gui_bounds().centre().x, 54}, {320, 28});
  canvas.rect(bar, black.faded(guide_opacity));
  ui_text(canvas, text, bar.centre(), {.color = guide_yellow, .max_width = bar.width() - 64});
}

void register_glide_bomb(Registry& registry) {
  registry.add<GlideBomb>(Kind::Gbomb);
}

}  // namespace parvaz
