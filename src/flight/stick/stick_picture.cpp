/*
 * Draws an on-screen control stick in layers about its centre, with sizes scaled from the stick's
 * radius. The base goes into Shapes and depends on no state, while the pointer, key caps and knob
 * are painted on a Canvas from their arguments. Pointer and knob read the same KnobLook, so place
 * and accent agree. Directions are degrees, with 0 to the right and 90 up.
 */
#include "flight/stick/stick_picture.hpp"

#include "battle/battle_state.hpp"
#include "core/ui/plates.hpp"
#include "engine/gfx/canvas.hpp"
#include "flight/key_controls.hpp"

namespace parvaz {
namespace {

constexpr double radius = stick_radius;
constexpr double rim = 0.025 * radius;
constexpr Color bomb_accent = rgb(0xFF6E3C);

void draw_chevron(Shapes& shapes, double direction, Color color) {
  constexpr double size = 0.085 * radius;
  const Vec2 at = polar(0.7 * radius, direction);
  shapes.triangle(at + polar(1.3 * size, direction), at + polar(size, direction + 135),
                  at + polar(size, direction - 135), color);
}

Color accent_of(const KnobLook& knob) {
  return knob.steers_bomb ? bomb_accent : Palette::amber;
}

}  // namespace

void record_stick_base(Shapes& shapes) {
  constexpr double line_width = 0.012 * radius;
  const auto spoke = [&shapes](double direction, double from, double to, double width, double opacity) {
    shapes.line(polar(from * radius, direction), polar(to * radius, direction), width,
                Palette::steel.faded(opacity));
  };
  shapes.ring({}, 0.9925 * radius, 0.015 * radius, Palette::steel.faded(0.3025));
  shapes.ring({}, 0.2025 * radius, 0.005 * radius, Palette::steel.faded(0.1925));
  // Ticks end at 0.96 of the radius. At 30 degrees one starts at 0.91; at 45 it starts at 0.86 and
  // is brighter; 90 also gets an arm and a chevron.
  for (int direction = 0; direction < 360; direction += 15) {
    const bool major = direction % 45 == 0;
    spoke(direction, major ? 0.86 : 0.91, 0.96, 1.4 * line_width, major ? 0.385 : 0.22);
    if (direction % 90 != 0) continue;
    spoke(direction, 0.26, 0.86, line_width, 0.3);
    draw_chevron(shapes, direction, Palette::steel.faded(0.2475));
  }
}

void draw_stick_pointer(Canvas& canvas, const KnobLook& knob) {
  if (length(knob.offset) <= 0.2 * radius) return;
  // Rounds to the nearest quarter turn, where the base has its chevrons: 130 / 90 is 1.44 and
  // gives 90, while 140 / 90 is 1.56 and gives 180.
  draw_chevron(canvas, 90 * std::round(heading_to({}, knob.offset) / 90), accent_of(knob).faded(0.95));
  canvas.line({}, knob.offset, rim, accent_of(knob).faded(0.55));
}

void draw_stick_keys(Canvas& canvas, const Game& game) {
  double direction = 0;
  // The order must match the quarter turns added below: 0, 90, 180, 270.
  for (const Control key :
       {Control::stick_right, Control::stick_up, Control::stick_left, Control::stick_down}) {
    draw_key_cap(canvas, game, key, polar(0.42 * radius, direction));
    direction += 90;
  }
}

void draw_stick_knob(Canvas& canvas, const KnobLook& knob) {
  constexpr double half = 0.32 * radius;
  constexpr double cut = 0.3 * half;
  const Color accent = accent_of(knob);
  const Vec2 at = knob.offset;

  // A released knob stays solid until it is within 6 units of the centre.
  const double opacity = knob.pressed || length(at) > 6 ? 0.88 : 0.35;
  ui_oct(canvas, square_round(at + Vec2{0.08, 0.12} * half, half + 2), cut, black.faded(0.18 * opacity));
  // Larger than the face by `rim` and painted before it, so only its edge shows, as a border.
  ui_oct(canvas, square_round(at, half + rim), cut + 1, accent.faded(opacity));
  ui_oct(canvas, square_round(at, half), cut,
         Paint::radial(rgb(0x4E5A6C).faded(opacity), rgb(0x181E2A).faded(opacity)));
  ui_oct(canvas, square_round(at - Vec2{0, 0.12 * half}, 0.52 * half), 0.15 * half, white.faded(0.1));
  for (const Vec2 arm : {Vec2{0.28 * half, 0}, Vec2{0, 0.28 * half}}) {
    canvas.line(at - arm, at + arm, 0.022 * radius, accent.faded(opacity));
  }
}

}  // namespace parvaz
