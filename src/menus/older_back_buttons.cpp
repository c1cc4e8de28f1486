/*
 * Two ways back for the older screens: a pulsing button placed in the room, whose target depends
 * on that room, and a round one fixed to the screen, which leads to room4.
 */
#include "menus/older_back_buttons.hpp"

#include "core/rooms.hpp"
#include "core/ui/doors.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"

namespace parvaz {
namespace {

constexpr SpriteName back_sprite = "back_sp_ui"_sprite;
constexpr double pulse_step = 0.01;  // opacity a frame
constexpr int leave_delay_frames = 2;

}  // namespace

// Backs can follow one another: story_room_oserak leads to room_missile, that to room_network, and
// that, being unlisted, to room4.
Room older_back_route(Room from) {
  switch (from) {
    case Room::room_network1:
    case Room::room_missile:
    case Room::room_network_online1:
    case Room::map_room:
    case Room::older_board_room: return Room::room_network;
    case Room::story_room_oserak:
    case Room::story_room_baqdad:
    case Room::story_room_alvand: return Room::room_missile;
    default: return Room::room4;
  }
}

PlacedBackButton::PlacedBackButton(const Spawn& spawn)
    : SpriteButton(spawn, {back_sprite, ButtonTrigger::tap, ButtonFeedback::pressed_frame}) {}

void PlacedBackButton::on_step() {
  SpriteButton::on_step();
  alpha = approach(alpha, alpha_goal, pulse_step);
  // Turns the pulse at each end, which needs alpha to land exactly on its goal.
  if (alpha == alpha_goal) alpha_goal = 1 - alpha_goal;
  // The key leaves at once, without the click and the delay of a tap.
  if (game.input.pressed(Key::back)) leave();
}

void PlacedBackButton::on_activated() {
  play_older_click(game);
  leaving.start(leave_delay_frames);
}

void PlacedBackButton::leave() {
  ui_go_to_room_safe(game, older_back_route(world.room()));
}

void ScreenBackButton::on_end_step() {
  const Touch& touch = game.input.touch();
  // Tests held, not pressed, so a finger that slides into the circle also leaves.
  if (touch.held && distance(touch.position, centre) <= radius) ui_go_to_room_safe(game, Room::room4);
}

void ScreenBackButton::draw_gui(Canvas& canvas) const {
  canvas.sprite(back_sprite, centre, {.scale = magnification});
}

}  // namespace parvaz
