/*
 * Draws the pictures from simple shapes, back to front: glows and plates first, then the symbols
 * and highlights over them. Nothing is kept between calls, so the frame counts passed in decide
 * each moment of an animation. The caller moves the canvas to where the picture belongs.
 */
#include "mission/overlay/emblems.hpp"

#include <array>

#include "core/ui/bars.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/text.hpp"
#include "engine/clock.hpp"

namespace parvaz {
namespace {

constexpr double star_radius = 42;

// A lemniscate; `angle` runs once round it in 360 degrees.
Vec2 on_figure_of_eight(double angle) {
  const double sine = sin_deg(angle);
  // The divisor is never below 1, so no angle needs special care. An angle of 0 gives (104, 0), 45
  // about (49, 35), and 90 the crossing at the centre.
  return Vec2{1, sine} * (104 * cos_deg(angle) / (1 + sine * sine));
}

}  // namespace

void draw_victory_star(Canvas& canvas, int lit_for) {
  if (lit_for < 0) {
    ui_star(canvas, {}, star_radius + 3, Palette::border);
    ui_star(canvas, {}, star_radius - 2, rgb(0x28323E));
    return;
  }
  const auto pop = canvas.transformed({.scale = mix(1.35, 1, ui_ease_in_place(lit_for, 0, 12))});
  canvas.glow({}, star_radius * 1.7, Palette::amber.faded(0.35));
  ui_star(canvas, {}, star_radius + 4, Palette::amber);
  ui_medal_star(canvas, {}, star_radius);
  // Drawn last, as a white flash over the finished star that fades away while the star settles
  // from 1.35 times its size.
  ui_star(canvas, {}, star_radius + 4, white.faded(1 - ui_ramp(lit_for, 0, 10)));
}

void draw_duel_emblem(Canvas& canvas, int age) {
  constexpr double reach = 46;
  const std::array<Vec2, 4> diamond{{{0, -reach}, {reach, 0}, {0, reach}, {-reach, 0}}};
  canvas.glow({}, 80, Palette::blue.faded(0.2 + 0.25 * ui_pulse(age)));
  canvas.polygon(diamond, Palette::block_face);
  canvas.polygon_outline(diamond, 3, Palette::blue);
  ui_medal_star(canvas, {}, 23);
  // `side` mirrors the left half onto the right: the green trail brightens from x = -290 to -150
  // behind a jet at -112, and the red jet is turned by 180 degrees to face it.
  for (const auto& [side, color] : {std::pair{-1.0, Palette::green}, std::pair{1.0, Palette::red}}) {
    canvas.shaded_line({{side * 290, 0}, color.faded(0)}, {{side * 150, 0}, color.faded(0.6)}, 5);
    ui_symbol(canvas, Symbol::jet, {side * 112, 0}, 84, color, side > 0 ? 180 : 0);
  }
}

void draw_endless_emblem(Canvas& canvas, int age) {
  constexpr int points = 72;
  constexpr int tail_points = 26;
  constexpr double head_rate = 3;  // degrees a frame
  std::array<Vec2, points> track;
  for (int i = 0; i < points; ++i)
    track[static_cast<std::size_t>(i)] = on_figure_of_eight(360.0 * i / points);
  canvas.polygon_outline(track, 13, mix(Palette::ink, Palette::green, 0.28));
  canvas.polygon_outline(track, 4, mix(Palette::ink, Palette::green, 0.65));

  const double head = head_rate * age;
  // Runs from the tail's end to the head, so that brighter discs cover fainter ones. At i = 26 the
  // disc is 57.2 degrees behind and invisible; at i = 1 its strength is about 0.96 and its radius
  // about 6.8.
  for (int i = tail_points; i > 0; --i) {
    const double strength = 1 - static_cast<double>(i) / tail_points;
    canvas.disc(on_figure_of_eight(head - 2.2 * i), 3 + 4 * strength, Palette::green.faded(strength));
  }
  canvas.glow(on_figure_of_eight(head), 30, Palette::green.faded(0.7));
  canvas.disc(on_figure_of_eight(head), 7, white);
}

void draw_defeat_emblem(Canvas& canvas, int age) {
  constexpr double radius = 44;
  constexpr double dive = -35;  // degrees
  constexpr int puffs = 6;
  canvas.glow({}, radius * 1.7, Palette::red.faded(0.28));
  canvas.disc({}, radius, Palette::block_face);
  canvas.ring({}, radius, 4, Palette::red);
  canvas.ring({}, radius + 8, 1.5, Palette::red.faded(0.35));
  for (int i = 0; i < puffs; ++i) {
    // The puffs share one cycle of about 83 frames, a sixth of it apart. Each has faded to nothing
    // as `drift` nears 1, which hides its jump back to the jet.
    const double drift = std::fmod(age * 0.012 + static_cast<double>(i) / puffs, 1);
    // The negative length puts the smoke behind the jet, and `i % 3 - 1` fans it by -5, 0 or 5
    // degrees. At a drift of 0.5 a puff is 36 units back, with a radius of 8.
    canvas.disc(polar(-14 - 44 * drift, dive + 5 * (i % 3 - 1)), 4 + 8 * drift,
                mix(Palette::orange, Palette::steel, clamp01(3 * drift)).faded(0.85 * (1 - drift)));
  }
  ui_symbol(canvas, Symbol::jet, polar(9, dive), 50, Palette::text, dive);
}

void draw_countdown_ring(Canvas& canvas, int frames_left, int total_frames, int age) {
  constexpr double radius = 50;
  constexpr int urgent_frames = 3 * frames_per_second;
  const bool urgent = frames_left <= urgent_frames;
  const Color color = urgent ? Palette::red : Palette::amber;
  canvas.glow({}, radius * 1.7, color.faded(0.2));
  ui_countdown(canvas, {}, radius, frames_left, total_frames,
               color.faded(urgent ? 0.65 + 0.35 * ui_pulse(age) : 1));
}

}  // namespace parvaz
