/*
 * Runs popups that fade in and out and take the input while open, and draws message windows in
 * them. An open popup holds a modal claim on the input; closing drops the claim at once, while the
 * fade goes on and keeps the window visible. Step must therefore run each frame, even after
 * closing. Drawing and the test for a closing press compute the same layout, so what is seen and
 * what is touched agree.
 */
#include "core/ui/popup.hpp"

#include "core/ui/buttons.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

struct MessageLayout {
  Rect panel;
  Rect close_box;
  Rect emblem;
  Vec2 title;
  Rect body;
  Rect button;
};

// A picture decides the size even when a coin or symbol is set too. Zero means no emblem, and the
// title then moves up.
double emblem_size_of(const PopupMessage& message) {
  if (message.picture) return 190;
  return message.coin || message.symbol != Symbol::none ? 88 : 0;
}

void draw_emblem(Canvas& canvas, const PopupMessage& message, const Rect& box) {
  if (box.width() <= 0) return;
  canvas.glow(box.centre(), box.width() / 2 + 46, message.accent.faded(0.25));
  if (message.picture) ui_picture_fit(canvas, message.picture, box);
  if (message.coin) ui_coin(canvas, box.centre(), box.width() / 2);
  ui_symbol(canvas, message.symbol, box.centre(), box.width() - 12, message.accent);
}

MessageLayout lay_out(const PopupMessage& message, const Rect& gui) {
  constexpr double margin = 34;
  constexpr double emblem_top = 38;
  const Rect panel = Rect::around(gui.centre(), message.size);
  const double middle = panel.centre().x;
  const double emblem_size = emblem_size_of(message);
  // With a symbol the title lies 38 + 88 + 38 = 164 below the panel's top, with a picture 266, and
  // with neither 54.
  const double title_y = panel.top + (emblem_size > 0 ? emblem_top + emblem_size + 38 : 54);
  const Rect button = Rect::around({middle, panel.bottom - margin - 34}, {300, 68});
  return {.panel = panel,
          .close_box = Rect::at(panel.top_left() + Vec2{18, 18}, {44, 44}),
          .emblem = Rect::at({middle - emblem_size / 2, panel.top + emblem_top}, {emblem_size, emblem_size}),
          .title = {message.align == Align::right ? panel.right - margin : middle, title_y},
          .body = {panel.left + margin, title_y + 58, panel.right - margin,
                   message.button.empty() ? panel.bottom - margin : button.top - 16},
          .button = button};
}

}  // namespace

void Popup::open() {
  // Opening twice keeps the first claim. The fade is left alone, so a popup reopened while fading
  // out brightens from where it was.
  if (!modal) modal.emplace(input);
}

void Popup::step() {
  fade = is_open() ? ease_toward(fade, 1, fade_rate, 0.002) : ease_toward(fade, 0, fade_rate, 0.01);
}

Touch Popup::touch() const {
  if (!modal) return {};
  // Unused by name, but it must live until the touch has been read: the input answers this popup
  // only while the reading lasts. The check above comes first because read() needs an open popup.
  const auto reading = read();
  return input.touch();
}

bool Popup::back_pressed() const {
  if (!modal) return false;
  const auto reading = read();
  return input.pressed(Key::back);
}

PopupFrame::PopupFrame(Canvas& canvas, const Rect& panel, double opacity, const PopupStyle& style)
    : fade(canvas.faded(opacity)), motion([&] {
        // The dimming is drawn after the fade scope opens and before the movement starts, so it
        // fades with the popup but does not scale or rise. This relies on `fade` being declared
        // before `motion`.
        ui_dim(canvas, style.dim);
        // With a start scale of 0.92, the panel is at 0.96 when half faded in.
        Transform entrance = scaled_about(panel.centre(), mix(style.start_scale, 1, opacity));
        entrance.at.y += style.rise * (1 - opacity);
        return canvas.transformed(entrance);
      }()) {
  ui_oct_glow(canvas, panel, 26, 40, style.accent.faded(0.14));
  ui_panel(canvas, panel, style.accent);
}

bool MessageWindow::is_exit(const Rect& gui, Vec2 point) const {
  const MessageLayout layout = lay_out(shown, gui);
  return !shown.button.empty() || layout.close_box.contains(point) || !layout.panel.contains(point);
}

void MessageWindow::draw(Canvas& canvas, const Rect& gui, const Popup& popup) const {
  if (!popup.visible()) return;
  const MessageLayout layout = lay_out(shown, gui);
  const PopupFrame frame{canvas, layout.panel, popup.opacity(), {.accent = shown.accent, .dim = shown.dim}};

  draw_emblem(canvas, shown, layout.emblem);
  ui_text(canvas, shown.title, layout.title,
          {.size = font_sample_3,
           .color = Palette::gold,
           .align = shown.align,
           .max_width = layout.panel.width() - 150});
  ui_rule(canvas, {layout.panel.centre().x, layout.title.y + 42}, layout.body.width() * shown.rule_share,
          Palette::gold.faded(0.8));
  body.draw(canvas, layout.body,
            {.align = shown.align,
             .anchor = shown.align == Align::centre ? Anchor::middle : Anchor::top,
             .bold = false});
  if (shown.button.empty()) {
    ui_close_btn(canvas, layout.close_box);
  } else {
    // Any press closes a window with a button, so the button looks pressed wherever the touch is
    // held.
    ui_btn(canvas, layout.button, shown.button, {.glow = 0.25, .pressed = popup.touch().held});
  }
}

void MessagePopup::show(PopupMessage content) {
  window = MessageWindow{std::move(content)};
  popup.open();
}

bool MessagePopup::step(const Rect& gui) {
  popup.step();
  const Touch touch = popup.touch();
  // Once closed, the popup reports an idle touch and no Back key, so later steps return false
  // while it fades.
  if (!(touch.pressed && window.is_exit(gui, touch.position)) && !popup.back_pressed()) return false;
  popup.close();
  return true;
}

}  // namespace parvaz
