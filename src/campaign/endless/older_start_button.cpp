/*
 * Draws a pulsing button and turns one press into a battle. The press only loads the jet and
 * starts a short timer; `start_battle` then saves the loadout and leaves for the room's story
 * battle or for endless battle.
 */
#include "campaign/endless/older_start_button.hpp"

#include "battle/endless_start.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/ui/buttons.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int wake_frames = 10;
constexpr int start_delay_frames = 3;
constexpr double pulse_step = 0.01;    // opacity a frame
constexpr Vec2 button_size{520, 120};  // GUI units
constexpr double glow = 0.45;

const Label start_label{"شروع نبرد"};

// The story rooms start their own battles; every other room starts endless battle.
std::optional<Room> story_battle(Room from) {
  switch (from) {
    case Room::story_room_alvand: return Room::benhaet_room_alvand;
    case Room::story_room_baqdad: return Room::benhaet_room_baqdad;
    case Room::story_room_oserak: return Room::benhaet_room_h3;
    default: return std::nullopt;
  }
}

}  // namespace

OlderStartButton::OlderStartButton(const Spawn& spawn) : Instance(spawn) {
  alpha = 0;
  wake.start(wake_frames);
}

Rect OlderStartButton::gui_box() const {
  const Vec2 centre = world.room_to_gui(position);
  return Rect::around(centre, button_size);
}

void OlderStartButton::on_step() {
  if (pulsing) {
    alpha = approach(alpha, alpha_goal, pulse_step);
    // The goal flips between 1 and 0 once it is met exactly. At 0.01 a frame, one way takes about
    // 100 frames.
    if (alpha == alpha_goal) alpha_goal = 1 - alpha_goal;
  }
  pressed = held_in(game.input.touch(), gui_box());
  // The running timer blocks a second press during the 3 frames before the battle starts.
  if (starting.running() || !pressed_in(game.input.touch(), gui_box())) return;
  world.ensure(Kind::load_plase);
  load_selected_jet(game);
  starting.start(start_delay_frames);
}

void OlderStartButton::start_battle() {
  // Comes before the branch, so the story battles and endless battle both have the loadout saved
  // before the room is left.
  save_sortie_loadout(game, game.state<Loadout>().air_select1);
  if (const std::optional<Room> story = story_battle(world.room())) {
    game.sprites.request_group("effects");
    world.go_to(*story);
    return;
  }
  // During the tutorial the difficulty is neither reset nor saved.
  if (!world.exists(Kind::character_tutorials)) {
    game.state<Progress>().hard_level = 1;
    save_hard_level(game);
  }
  start_endless_battle(game);
}

void OlderStartButton::draw_gui(Canvas& canvas) const {
  // It never fades out of sight entirely, so that it can always be found.
  const auto fade = canvas.faded(0.35 + 0.65 * alpha);
  // At alpha 0 the opacity is 0.35 with no glow; at 0.5 it is 0.675 with a glow of 0.225.
  ui_btn(canvas, gui_box(), start_label,
         {.symbol = Symbol::chevrons, .glow = glow * alpha, .pressed = pressed});
}

}  // namespace parvaz
