/*
 * Gives the settings windows their shared movement, touch handling and buttons. A step advances
 * the animations and the slide first, and then runs the derived window's own step if the popup is
 * still open. Touches and drawing are shifted by the same offset, so buttons stay under the finger
 * while the plate slides.
 */
#include "menus/settings/settings_window.hpp"

#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "menus/settings/settings_layout.hpp"

namespace parvaz {
namespace {

constexpr double lift_rate = 0.3;  // of the remaining way, each frame
constexpr double lift_snap = 0.5;

}  // namespace

SettingsWindow::SettingsWindow(Game& owner, const Look& window_look)
    : game(owner),
      popup(game.input, window_look.fade_rate),
      resting_box(Rect::around(game.screen.gui_bounds().centre(), window_look.size)),
      look(window_look) {}

void SettingsWindow::step() {
  ++anim_time;
  flash.step();
  popup.step();
  // Turns the wanted top edge into an offset from the resting one: a wanted 50 with a resting 225
  // aims at -175. Without a wish the aim is 0, which brings the window back.
  lift = ease_toward(lift, wanted_top().value_or(resting_box.top) - resting_box.top, lift_rate, lift_snap);
  if (is_open()) on_step();
}

Touch SettingsWindow::touch() const {
  Touch local = popup.touch();
  // on_gui({}) is the window's corner with the present lift. Both points are shifted, so they
  // remain comparable with each other.
  local.position -= on_gui({});
  local.start -= on_gui({});
  return local;
}

void SettingsWindow::acknowledge(const Rect& button) {
  play_click_sfx(game);
  // One flash serves all buttons: it belongs to the rectangle stored here, and a new press takes
  // it over.
  last_tapped = button;
  flash.start(0);
}

bool SettingsWindow::tapped(const Rect& button) {
  if (!pressed_in(touch(), button)) return false;
  acknowledge(button);
  return true;
}

bool SettingsWindow::dismissed(const Rect& button) {
  if (!popup.back_pressed()) return tapped(button);
  acknowledge(button);
  return true;
}

void SettingsWindow::draw(Canvas& canvas) const {
  if (!popup.visible()) return;
  // Both this and the transform below are named so that they last until the content is drawn.
  const PopupFrame frame{canvas,
                         resting_box.moved({0, lift}),
                         popup.opacity(),
                         {.dim = look.dim, .rise = look.rise, .start_scale = 1}};
  const auto local = canvas.transformed({.at = on_gui({})});
  draw_content(canvas);
}

void SettingsWindow::draw_button(Canvas& canvas, const Rect& button, const Label& label,
                                 const ButtonColors& colors, Symbol symbol) const {
  ui_btn(canvas, button, label,
         {.colors = colors, .symbol = symbol, .text_size = settings_button_text, .flash = flash_of(button)});
}

void SettingsWindow::draw_main_button(Canvas& canvas, const Rect& button, const Label& label,
                                      bool usable) const {
  // Being unusable changes only the colours and the glow. A press is still reported by tapped(),
  // so the caller must test its own condition.
  ui_btn(canvas, button, label,
         {.colors = usable ? gold_button : disabled_button,
          .text_size = settings_button_text,
          .glow = usable ? mix(0.12, 0.34, ui_pulse(anim_time)) : 0,
          .flash = flash_of(button)});
}

void SettingsWindow::draw_close_button(Canvas& canvas, const Rect& button) const {
  ui_close_btn(canvas, button, flash_of(button));
}

}  // namespace parvaz
