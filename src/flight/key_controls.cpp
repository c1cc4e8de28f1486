/*
 * Looks a control up in one table, indexed by the control's own number, and from that row tells
 * whether its key is held or pressed and draws its cap. The same number picks the control's
 * virtual touch, which lies after the real ones in the input, so the order of the enum binds both
 * the table and the touches. Once a real touch has been seen, caps are no longer drawn and the
 * controls turn opaque.
 */
#include "flight/key_controls.hpp"

#include "core/sounds.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"

namespace parvaz {
namespace {

struct KeyBinding {
  Control control;
  std::optional<Key> key = {};
  std::string_view cap = {};
  std::optional<Key> other_key = {};
  std::optional<double> arrow = {};  // the direction of one, which its cap shows in place of a name
};

// Enter stands in two rows, so take_off and land both count as held while it is down.
constexpr KeyBinding bindings[]{
    {Control::stick},
    {Control::take_off, Key::enter, "Enter"},
    {Control::land, Key::enter, "Enter"},
    {Control::pause, Key::p, "P", Key::back},
    {Control::gun, Key::space, "Space"},
    {Control::bomb, Key::z, "Z"},
    {Control::rocket, Key::x, "X"},
    {Control::cluster, Key::digit1, "1"},
    {Control::winged, Key::digit2, "2"},
    {Control::timed, Key::digit3, "3"},
    {Control::b1500, Key::digit4, "4"},
    {Control::father, Key::digit5, "5"},
    {Control::homing, Key::c, "C"},
    {Control::multi, Key::digit6, "6"},
    {Control::rain, Key::digit7, "7"},
    {Control::flare, Key::v, "V"},
    {Control::turbo, Key::left_shift, "Shift", Key::right_shift},
    {Control::lever},

    {Control::stick_up, Key::up, "", Key::w, 90},
    {Control::stick_left, Key::left, "", Key::a, 180},
    {Control::stick_down, Key::down, "", Key::s, 270},
    {Control::stick_right, Key::right, "", Key::d, 0},
    {Control::lever_up, Key::e, "E"},
    {Control::lever_down, Key::q, "Q"},
    {Control::lever_slam_up, Key::r, "R"},
    {Control::lever_slam_down, Key::f, "F"},
};

constexpr bool in_control_order() {
  int place = 0;
  for (const KeyBinding& binding : bindings) {
    if (static_cast<int>(binding.control) != place++) return false;
  }
  return true;
}
// binding_of indexes the table without a search, so a row out of place would give a control the
// keys of another; this stops the build instead.
static_assert(in_control_order());
// The number of stick_up, 18, is also the count of controls before it, each of which needs a
// virtual touch.
static_assert(static_cast<int>(Control::stick_up) <= virtual_touch_count);

const KeyBinding& binding_of(Control control) {
  return bindings[static_cast<std::size_t>(control)];
}

// False for a control without keys, such as stick or lever.
bool either_key(const Input& input, Control control, bool (Input::*test)(Key) const) {
  const KeyBinding& binding = binding_of(control);
  return (binding.key && (input.*test)(*binding.key)) ||
         (binding.other_key && (input.*test)(*binding.other_key));
}

Vec2 cap_size(const Canvas& canvas, Control control) {
  constexpr double height = 34;
  constexpr double padding = 18;
  return {std::max(height, ui_text_width(canvas, binding_of(control).cap, {.size = font_sample}) + padding),
          height};
}

// Built pointing right, which is direction 0, and then turned about the centre.
void draw_arrow(Canvas& canvas, Vec2 centre, double direction, Color ink) {
  const auto turned = canvas.transformed({.at = centre, .angle = direction});
  canvas.rect({-9, -2, 1, 2}, ink);
  canvas.triangle({0, -7}, {10, 0}, {0, 7}, ink);
}

}  // namespace

bool control_held(const Game& game, Control control) {
  return either_key(game.input, control, &Input::held);
}

bool control_pressed(const Game& game, Control control) {
  return either_key(game.input, control, &Input::pressed);
}

const Touch& touch_by_key(Game& game, Control control, Vec2 at) {
  return set_control_touch(game, control, control_held(game, control), at);
}

// For controls before stick_up only, since the number serves as the slot: gun, number 4, gets
// touch real_touch_count + 4.
const Touch& set_control_touch(Game& game, Control control, bool down, Vec2 at) {
  const int slot = static_cast<int>(control);
  game.input.set_virtual_touch(slot, down, at);
  return game.input.touch(real_touch_count + slot);
}

void ctl_click(Game& game) {
  play_sfx(game, "click_speed"_sound, 3);
}

double keyed_control_opacity(const Game& game) {
  constexpr double see_through = 0.35;
  return game.input.real_touch_seen() ? 1 : see_through;
}

void draw_key_cap(Canvas& canvas, const Game& game, Control control, Vec2 centre) {
  constexpr double corner = 6;
  if (game.input.real_touch_seen()) return;

  const bool held = control_held(game, control);
  const Rect cap = Rect::around(centre, cap_size(canvas, control));
  ui_oct(canvas, cap.grown(1).moved({0, 1}), corner, Paint::vertical(Palette::steel, Palette::night));
  ui_oct(canvas, cap.grown(-1).moved({0, -0.5}), corner - 1, held ? Palette::gold_face : Palette::steel_face);
  const KeyBinding& binding = binding_of(control);
  const Color ink = held ? Palette::text_on_gold : Palette::text_soft;
  // Tests that a direction is there, not its value: that of stick_right is 0 and still draws an
  // arrow.
  if (binding.arrow) return draw_arrow(canvas, centre, *binding.arrow, ink);
  ui_text(canvas, binding.cap, centre, {.size = font_sample, .color = ink, .shadow = 0});
}

void draw_corner_key_cap(Canvas& canvas, const Game& game, Control control, const Rect& button) {
  constexpr Vec2 overhang{5, 6};
  // The cap's top-left corner lies 5 left of the button's and 6 above it, whatever the cap's
  // width: for a button at (100, 200) and a cap 34 square, the centre is (112, 211).
  draw_key_cap(canvas, game, control, button.top_left() - overhang + cap_size(canvas, control) / 2);
}

}  // namespace parvaz
