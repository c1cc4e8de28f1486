/*
 * Draws one frame of the loading screen from what a `LoadingSequence` reports, and keeps no state
 * of its own. The phase selects the logo or the backdrop with its plate, and the black sheet goes
 * over either. Positions on the plate are relative to its centre, while backdrop and logo follow
 * the bounds of the screen.
 */
#include "core/startup/loading_picture.hpp"

#include "core/startup/loading_sequence.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr Vec2 logo_room{780, 300};
constexpr Paint night_sky = Paint::vertical(rgb(0x182640), rgb(0x05080F));
constexpr double backdrop_zoom_frames = 600;

// About the plate's centre.
constexpr double plate_above_bottom = 128;
constexpr Rect plate{-520, -70, 520, 70};
constexpr Rect slot{-440, 6, 440, 36};
constexpr double caption_y = -28;
constexpr double caption_size = 30;
constexpr double sheen_width = 70;
constexpr double sheen_speed = 7;  // units a frame

const Label caption{"در حال بارگذاری"};

void draw_splash(Canvas& canvas, const Rect& gui, double progress) {
  canvas.rect(gui.grown(4), night_sky);
  // The logo grows from 96% to full size over the splash.
  ui_picture_fit(canvas, logo_sprite, Rect::around(gui.centre(), logo_room * mix(0.96, 1, progress)));
}

void draw_plate(Canvas& canvas) {
  ui_plate(canvas, plate,
           {.cut = 36,
            .face = Paint::vertical(rgb(0x283144).faded(0.94), Palette::ink.faded(0.94)),
            .brackets = Palette::amber,
            .bracket_arm = 26,
            .shadow = 0.5});
  ui_rivets(canvas, Rect::around({}, {964, 76}), 4.5);
  canvas.rect(slot, Palette::night);
  canvas.rect_outline(slot, 2, Palette::steel.faded(0.8));
  ui_ticks(canvas, {slot.left, slot.bottom + 3, slot.right, slot.bottom + 18}, Palette::steel.faded(0.8));
}

void draw_fill(Canvas& canvas, double shown, int age) {
  // The fill lies 3 units inside the slot, from -437 to 437, so at `shown` 0.5 its right edge
  // stands at 0.
  Rect fill = slot.grown(-3);
  fill.right = mix(fill.left, fill.right, shown);
  // Nearly empty, the fill would be too narrow for the sheen and the bright edge drawn below.
  if (fill.width() <= 1) return;
  canvas.rect(fill, Paint::vertical(Palette::gold_light.faded(0.95), rgb(0xD88E14).faded(0.95)));

  // The sheen enters from one width left of the fill and leaves one width past its right end. For
  // a full bar the cycle is 874 + 140 = 1014 units, about 145 frames at 7 units each.
  const double band = fill.left + std::fmod(age * sheen_speed, fill.width() + 2 * sheen_width) - sheen_width;
  // Cut to the fill at both ends. Outside it the rectangle has no positive width, which the next
  // check skips.
  const Rect sheen{std::max(band, fill.left), fill.top, std::min(band + sheen_width, fill.right),
                   fill.bottom};
  if (sheen.width() > 0) canvas.rect(sheen, white.faded(0.22));
  canvas.rect({std::max(fill.left, fill.right - 3), fill.top, fill.right, fill.bottom}, white.faded(0.9));
}

void draw_progress(Canvas& canvas, const Rect& gui, const LoadingSequence& sequence, SpriteName backdrop) {
  // The count starts with the bar and not with the splash, so the backdrop begins unzoomed and
  // grows by up to 5%.
  const double zoom = 1 + 0.05 * ui_ramp(sequence.loading_frames(), 0, backdrop_zoom_frames);
  if (!backdrop) canvas.rect(gui.grown(4), night_sky);
  ui_picture_cover(canvas, backdrop, gui, {}, zoom);
  ui_fade_v(canvas, {gui.left - 4, gui.centre().y, gui.right + 4, gui.bottom + 4}, black, 0, 0.75);

  // Moves the origin to the plate's centre, which `plate`, `slot` and `caption_y` assume; the
  // backdrop must be drawn before this.
  const auto on_plate = canvas.transformed({.at = {gui.centre().x, gui.bottom - plate_above_bottom}});
  draw_plate(canvas);
  draw_fill(canvas, sequence.shown(), sequence.age());
  const double breath = 0.35 + 0.65 * (0.65 + 0.35 * ui_pulse(sequence.age(), 0.12));
  ui_text(canvas, caption, {0, caption_y}, {.size = caption_size, .color = Palette::text.faded(breath)});
  // The cast cuts off the fraction, so 0.996 reads 99%. The sequence sets the bar to exactly 1
  // when it is full, and so 100% does appear.
  ui_text(canvas, std::to_string(static_cast<int>(sequence.shown() * 100)) + '%', {slot.right, caption_y},
          {.size = caption_size, .color = Palette::gold, .align = Align::right});
}

}  // namespace

void draw_loading_picture(Canvas& canvas, const Rect& gui, const LoadingSequence& sequence,
                          SpriteName backdrop) {
  if (sequence.phase() == LoadingSequence::Phase::splash) {
    draw_splash(canvas, gui, sequence.splash_progress());
  } else if (sequence.shows_picture()) {
    draw_progress(canvas, gui, sequence, backdrop);
  }
  // Drawn last and in each phase: once the picture is gone, this sheet alone fades away over the
  // new room.
  ui_dim(canvas, sequence.blackness());
}

}  // namespace parvaz
