/*
 * Draws what covers a screen: dimming, the menu backdrop, spinners, the loading sheet and the
 * plate of a `Toast`. The sheets take their size from the visible area, and the free functions
 * hold no state of their own, so the caller supplies the frame count that turns a spinner. A toast
 * keeps its text, colour and remaining frames, and its drawing derives the opacity from what is
 * left.
 */
#include "core/ui/overlays.hpp"

#include "core/ui/easing.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr int spinner_marks = 12;
constexpr double toast_fade_frames = 20;

}  // namespace

void ui_dim(Canvas& canvas, double opacity) {
  // Grown, so that the smooth edge lies outside the view.
  if (opacity > 0) canvas.rect(canvas.visible().grown(4), black.faded(clamp01(opacity)));
}

void ui_screen_shade(Canvas& canvas, double opacity, double at_top) {
  ui_dim(canvas, opacity);
  const Rect view = canvas.visible().grown(4);
  // Lies over the even dimming, so the top fifth of the view gets both.
  ui_fade_v(canvas, Rect::at(view.top_left(), {view.width(), view.height() / 5}), black, at_top, 0);
}

void ui_menu_backdrop(Canvas& canvas) {
  const Rect view = canvas.visible();
  canvas.cached(fnv1a("shaded menu backdrop"), view, [&] {
    ui_picture_cover(canvas, "menu_backdrop"_sprite, view);
    ui_screen_shade(canvas);
  });
}

void ui_spinner(Shapes& shapes, Vec2 centre, double radius, double frame, Color color, SpinnerShape shape) {
  const bool dots = shape == SpinnerShape::dots;
  // Dots glide by fractions of a place; spokes jump a whole place every two frames.
  const double head = dots ? frame / 4 : std::floor(frame / 2);
  for (int mark = 0; mark < spinner_marks; ++mark) {
    // How many places the mark trails the head: with the head at 1, mark 11 is 2 behind and keeps
    // 10/12 of its opacity. Adding 12 keeps `fmod` from answering below zero as long as `frame` is
    // not negative.
    const double behind = std::fmod(head - mark + spinner_marks, spinner_marks);
    const Color trail = color.faded(1 - behind / spinner_marks);
    const double angle = 360.0 * mark / spinner_marks;
    if (dots) {
      shapes.disc(centre + polar(radius, 90 - angle), (7 - 0.35 * behind) * radius / 46, trail);
    } else {
      shapes.line(centre + polar(radius * 0.6, angle), centre + polar(radius, angle), radius * 0.12, trail);
    }
  }
}

void ui_loading_overlay(Canvas& canvas, double frame, double opacity, const Label& label) {
  const auto fade = canvas.faded(opacity);
  const Rect view = canvas.visible();
  canvas.rect(view.grown(4), Paint::vertical(rgb(0x101624), Palette::night));
  // Designed for the GUI, and as large to the eye in a room with a smaller view.
  const auto middle = canvas.transformed({.at = view.centre(), .scale = view.height() / 1080});
  canvas.glow({0, -20}, 220, Palette::amber.faded(0.1));
  ui_spinner(canvas, {0, -20}, 46, frame);
  ui_text(canvas, label, {0, 84},
          {.size = font_sample_3, .color = Palette::gold.faded(0.6 + 0.4 * ui_pulse(frame))});
}

void Toast::show(Label message, Color accent, int frames) {
  text = std::move(message);
  color = accent;
  frames_left = frames;
}

double Toast::opacity() const {
  // Full until 20 frames are left, then falling evenly: 10 left give 0.5.
  return clamp01(frames_left / toast_fade_frames);
}

void Toast::draw(Canvas& canvas) const {
  const Rect view = canvas.visible();
  draw(canvas, Rect::around({view.centre().x, view.bottom - 130}, {380, 60}));
}

void Toast::draw(Canvas& canvas, const Rect& box) const {
  if (!showing()) return;
  const auto fade = canvas.faded(opacity());
  const double margin = box.height() * 0.6;
  // Four margins are held back: two inside the plate beside the text, two between the plate and
  // the sides of the view. In a box 60 high a margin is 36.
  const TextStyle style{.size = box.height() * 0.58,
                        .color = mix(color, white, 0.5),
                        .max_width = canvas.visible().width() - 4 * margin};
  const double width = std::max(box.width(), ui_text_width(canvas, text, style) + 2 * margin);
  ui_plate(canvas, Rect::around(box.centre(), {width, box.height()}),
           {.cut = box.height() * 0.22,
            .face = Paint::vertical(mix(Palette::night, color, 0.3), mix(Palette::night, color, 0.14)),
            .edge = color,
            .shadow = 0.5});
  ui_text(canvas, text, box.centre(), style);
}

}  // namespace parvaz
