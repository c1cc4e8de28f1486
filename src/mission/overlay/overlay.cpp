/*
 * Gives the battle overlays their shared frame: a fade and a slight growth on entry, a backdrop
 * and panel, and button presses passed to `act`. A screen calls `advance` and `read_buttons` in
 * its step, and `draw_gui` calls back to its `draw_content`. Both sides work from `places`, so
 * what is drawn and what is touched agree.
 */
#include "mission/overlay/overlay.hpp"

#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double overlay_depth = -1073;
constexpr double fade_rate = 0.12;  // a frame
constexpr double entrance_scale = 0.93;
constexpr int entrance_frames = 10;
constexpr double primary_text_size = 44;

}  // namespace

Overlay::Overlay(const Spawn& spawn, int input_delay_frames)
    : Instance(spawn), input_delay(input_delay_frames) {
  depth = overlay_depth;
  alpha = 0;
}

bool Overlay::is_duplicate() const {
  // The count includes this overlay itself, hence 1 and not 0.
  return world.count(kind) > 1;
}

void Overlay::advance() {
  ++age;
  alpha = std::min(1.0, alpha + fade_rate);
}

void Overlay::read_buttons() {
  // Returning here also keeps `press` from seeing a touch during the delay.
  if (!takes_input()) return;
  const Touch& touch = game.input.touch();
  // Button boxes are measured from the panel's centre. On a GUI of 1920 by 1080 that centre is
  // (960, 560), so a touch at (960, 660) becomes (0, 100).
  const Vec2 point = touch.position - overlay_origin(game.screen.gui_size());
  if (const auto chosen = press.step(touch, places.button_at(point))) {
    act(places.buttons[static_cast<std::size_t>(*chosen)].action);
  }
}

ButtonStyle Overlay::style_of(const OverlayButton& button) const {
  // The index comes from the button's address, so `button` must be an element of `places.buttons`
  // and not a copy.
  const bool pressed = press.is_down(static_cast<int>(&button - places.buttons.data()));
  if (button.primary) {
    return {.text_size = primary_text_size, .glow = 0.25 + 0.35 * ui_pulse(age), .pressed = pressed};
  }
  ButtonStyle style{.colors = dark_button, .text_size = 0.95 * primary_text_size, .pressed = pressed};
  if (pressed) {
    style.colors.face = pressed_dark_face;
    style.colors.edge = Palette::amber;
  }
  return style;
}

void Overlay::draw_button(Canvas& canvas, const OverlayButton& button, const Label& label,
                          Symbol symbol) const {
  ButtonStyle style = style_of(button);
  style.symbol = symbol;
  ui_btn(canvas, button.box, label, style);
}

void Overlay::draw_gui(Canvas& canvas) const {
  if (alpha <= 0) return;
  const auto fade = canvas.faded(alpha);
  const Vec2 origin = overlay_origin(game.screen.gui_size());
  draw_overlay_backdrop(canvas, game.screen.gui_bounds(), origin, look, age);

  // The scale is applied after the backdrop is drawn, so only the panel and its content grow.
  const double size = mix(entrance_scale, 1, ui_ease_in_place(age, 0, entrance_frames));
  const auto about_origin = canvas.transformed({.at = origin, .scale = size});
  draw_overlay_panel(canvas, places.panel(), look, age);
  draw_content(canvas);
}

}  // namespace parvaz
