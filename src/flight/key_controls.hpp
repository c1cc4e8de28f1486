// The keyboard in a battle. A desktop has one finger, the mouse, so keys stand in for the others: a key puts
// a virtual touch on its control, which then follows the same rules as for a real one.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;
class Game;
struct Touch;

// What a key can work. The table in key_controls.cpp has a row for each, in this order. Those before
// `stick_up` have a virtual touch of their own.
enum class Control {
  stick,  // the finger that the four directions move; it has no key itself
  take_off,
  land,
  pause,
  gun,
  bomb,
  rocket,
  cluster,
  winged,
  timed,
  b1500,
  father,
  homing,
  multi,
  rain,
  flare,
  turbo,
  lever,  // the finger that the four lever keys move

  stick_up,
  stick_left,
  stick_down,
  stick_right,
  lever_up,
  lever_down,
  lever_slam_up,
  lever_slam_down,
};

bool control_held(const Game& game, Control control);
bool control_pressed(const Game& game, Control control);

// Keeps the control's virtual finger on `at` while its key is held, and gives that touch, which is also among
// `Input::touches`. Call it in every step in which the control answers, before the touches are read.
const Touch& touch_by_key(Game& game, Control control, Vec2 at);
// The same for a control that decides by itself when its finger is down.
const Touch& set_control_touch(Game& game, Control control, bool down, Vec2 at);

// What every control of a battle answers a press with.
void ctl_click(Game& game);

// The opacity of the controls that keys stand in for, the stick and the weapon buttons: for a player on keys
// or the mouse the battlefield shows through them, and a touch of the screen brings them back whole. Their
// key caps and counts are drawn whole either way.
double keyed_control_opacity(const Game& game);

// The control's key on a small cap, lit while it is held. Nothing once a real touch has been seen.
void draw_key_cap(Canvas& canvas, const Game& game, Control control, Vec2 centre);
// The same over the top-left corner of a button, where a long name grows inward.
void draw_corner_key_cap(Canvas& canvas, const Game& game, Control control, const Rect& button);

}  // namespace parvaz
