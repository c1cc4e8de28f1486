#include "core/ui/popup.hpp"

#include "core/ui/buttons.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

struct MessageLayout {
  Rect panel;
  Rect close_box;
  Vec2 emblem;
  Vec2 title;
  Rect body;
  Rect button;
};

MessageLayout lay_out(const PopupMessage& message, const Rect& gui) {
  constexpr double margin = 34;
  const Rect panel = Rect::around(gui.centre(), message.size);
  const double middle = panel.centre().x;
  const bool has_emblem = message.coin || message.symbol != Symbol::none;
  const double title_y = panel.top + (has_emblem ? 164 : 54);
  const Rect button = Rect::around({middle, panel.bottom - margin - 34}, {300, 68});
  return {.panel = panel,
          .close_box = Rect::at(panel.top_left() + Vec2{18, 18}, {44, 44}),
          .emblem = {middle, panel.top + 82},
          .title = {message.align == Align::right ? panel.right - margin : middle, title_y},
          .body = {panel.left + margin, title_y + 58, panel.right - margin,
                   message.button.empty() ? panel.bottom - margin : button.top - 16},
          .button = button};
}

}  // namespace

void Popup::open() {
  if (!modal) modal.emplace(input);
}

void Popup::step() {
  fade = is_open() ? ease_toward(fade, 1, fade_rate, 0.002) : ease_toward(fade, 0, fade_rate, 0.01);
}

Touch Popup::touch() const {
  if (!modal) return {};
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
        ui_dim(canvas, style.dim);
        Transform entrance = scaled_about(panel.centre(), mix(style.start_scale, 1, opacity));
        entrance.at.y += style.rise * (1 - opacity);
        return canvas.transformed(entrance);
      }()) {
  ui_oct_glow(canvas, panel, 26, 40, style.accent.faded(0.14));
  ui_panel(canvas, panel, style.accent);
}

void MessagePopup::show(PopupMessage content) {
  shown = std::move(content);
  body = shown.text;
  popup.open();
}

bool MessagePopup::step(const Rect& gui) {
  popup.step();
  const MessageLayout layout = lay_out(shown, gui);
  const Touch touch = popup.touch();
  const bool on_exit = !shown.button.empty() || layout.close_box.contains(touch.position) ||
                       !layout.panel.contains(touch.position);
  if (!(touch.pressed && on_exit) && !popup.back_pressed()) return false;
  popup.close();
  return true;
}

void MessagePopup::draw(Canvas& canvas, const Rect& gui) const {
  if (!popup.visible()) return;
  const MessageLayout layout = lay_out(shown, gui);
  const PopupFrame frame{canvas, layout.panel, popup.opacity(), {.accent = shown.accent}};

  if (shown.coin || shown.symbol != Symbol::none) canvas.glow(layout.emblem, 90, shown.accent.faded(0.25));
  if (shown.coin) ui_coin(canvas, layout.emblem, 44);
  ui_symbol(canvas, shown.symbol, layout.emblem, 76, shown.accent);
  ui_text(canvas, shown.title, layout.title,
          {.size = font_sample_3,
           .color = Palette::gold,
           .align = shown.align,
           .max_width = layout.panel.width() - 150});
  ui_rule(canvas, {layout.panel.centre().x, layout.title.y + 42}, layout.body.width(),
          Palette::gold.faded(0.8));
  body.draw(canvas, layout.body,
            {.align = shown.align,
             .anchor = shown.align == Align::centre ? Anchor::middle : Anchor::top,
             .bold = false});
  if (shown.button.empty()) {
    ui_close_btn(canvas, layout.close_box);
  } else {
    ui_btn(canvas, layout.button, shown.button, {.glow = 0.25});
  }
}

}  // namespace parvaz
