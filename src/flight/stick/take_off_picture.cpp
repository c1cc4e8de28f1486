/*
 * Draws the take-off button's looks about its centre. The constructor records plate and jet into a
 * mesh once; `draw_ready` lays that mesh over a glow and ripples, then adds the shine, chevrons
 * and texts. Movement is computed from the times passed in, so nothing is stored between frames.
 * `draw_burst` needs no mesh and is static, and `draw_older` uses two sprites and the title.
 */
#include "flight/stick/take_off_picture.hpp"

#include "core/angles.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"

namespace parvaz {
namespace {

constexpr double radius = TakeOffPicture::radius;
constexpr double plate_half = 100;
constexpr double pop_time = 350;
constexpr double burst_time = 350;
constexpr Color accent = Palette::green;

// Nose up, seen from above.
void record_jet(Shapes& shapes) {
  const auto placed = shapes.transformed({.at = {0, -34}, .scale = 0.7});
  shapes.triangle({-8, 40}, {8, 40}, {0, 62}, rgb(0xFF8C28));
  shapes.triangle({-4, 40}, {4, 40}, {0, 54}, rgb(0xFFE678));
  // Only the right-hand wing and tail are spelled out; a side of -1 flips them for the left.
  for (const double side : {-1, 1}) {
    const auto mirrored = shapes.transformed({.scale = {side, 1}});
    shapes.polygon({{7, -20}, {58, 16}, {58, 24}, {7, 16}}, rgb(0x96A2B2));
    shapes.line({7, -20}, {58, 16}, 3.5, accent);
    shapes.polygon({{7, 24}, {28, 39}, {28, 45}, {7, 39}}, rgb(0x7E8A9C));
  }
  shapes.polygon({{-6, -46}, {6, -46}, {10, -16}, {9, 41}, {-9, 41}, {-10, -16}}, rgb(0xD2DAE4));
  shapes.triangle({0, -70}, {6, -46}, {-6, -46}, white);
  shapes.ellipse({0, -32}, {4, 11}, Palette::blue);
}

void draw_ripples(Canvas& canvas, double now) {
  // The two ripples run half a cycle apart. Each fades to nothing as it reaches its widest, so its
  // jump back to the start is not seen.
  for (const double lag : {0.0, 0.5}) {
    const double spread = cycle(now / 1400 + lag, 0, 1);
    const double half = radius * (1.02 + 0.7 * spread);
    ui_oct_line(canvas, Rect{}.grown(half), 0.3 * half, 0.07 * radius, accent.faded(0.55 * (1 - spread)));
  }
}

// A band of light that crosses the plate now and then, cut to its corners.
void draw_shine(Canvas& canvas, double now) {
  constexpr double crossing_share = 0.38;
  // The band crosses during 38% of each 2600 ms, about 988 ms; after that the quotient reaches 1
  // and nothing is drawn.
  const double crossed = cycle(now / 2600, 0, 1) / crossing_share;
  if (crossed >= 1) return;
  std::array<ColoredPoint, 6> band;
  for (std::size_t edge = 0; edge < 3; ++edge) {
    // The clamp pinches the band at the plate's sides: at the start its edges at -157, -135 and
    // -113 all become -96, which leaves no width.
    const double x = std::clamp(mix(-135, 135, crossed) + 22 * (static_cast<double>(edge) - 1), -96.0, 96.0);
    // Follows the cut corners: full height up to 69 from the middle, but 163 - 96 = 67 at the
    // side.
    const double half_height = std::min(94.0, 163 - std::abs(x));
    const Color light = white.faded(edge == 1 ? 0.32 : 0);
    band[2 * edge] = {{x, -half_height}, light};
    band[2 * edge + 1] = {{x, half_height}, light};
  }
  canvas.strip(band);
}

void draw_rising_chevrons(Canvas& canvas, double now) {
  for (int i = 0; i < 3; ++i) {
    const double tip = 8 + 11 * i;
    // The lowest chevron peaks first, the middle one 300 ms later and the top one 600 ms later, so
    // the light climbs.
    const double lit = 1 - cycle(now / 900 - (2 - i) / 3.0, 0, 1);
    canvas.polyline({{-16, tip + 10}, {0, tip}, {16, tip + 10}}, 5, accent.faded(0.25 + 0.75 * lit * lit));
  }
}

}  // namespace

TakeOffPicture::TakeOffPicture() {
  ui_control_plate(plate, {}, plate_half, {.accent = accent, .opacity = 0.72});
  record_jet(plate);
}

void TakeOffPicture::draw_ready(Canvas& canvas, double age, double now) const {
  const double beat = std::pow(ui_pulse(now, 0.008), 2);
  const auto popped = canvas.transformed({.scale = ease_out_back(age / pop_time) * (1 + 0.05 * beat)});
  canvas.disc({}, radius * (1.75 + 0.3 * beat),
              Paint::radial(accent.faded(0.3 + 0.25 * beat), accent.faded(0)));
  draw_ripples(canvas, now);
  {
    // This scale covers only what is laid out in plate units; the texts below are placed by
    // `radius` and must stay outside it.
    const auto on_plate = canvas.transformed({.scale = radius / plate_half});
    canvas.mesh(plate);
    draw_shine(canvas, now);
    draw_rising_chevrons(canvas, now);
  }
  draw_texts(canvas, now, beat);
}

void TakeOffPicture::draw_texts(Canvas& canvas, double now, double beat) const {
  // Shared by the hint and the pointer so that they move as one, up to 6.72 units either way.
  const double bob = std::sin(0.009 * now) * 0.07 * radius;
  ui_text(canvas, title, {0, 0.66 * radius}, {.size = 30, .shadow = 0, .outline = 2});
  ui_text(canvas, hint, {0, -1.55 * radius - bob},
          {.size = 34,
           .color = mix(Palette::gold_light, white, beat),
           .shadow = 0,
           .outline = 2,
           .outline_color = black.faded(0.9)});
  const auto pointer = canvas.transformed({.at = {0, -1.22 * radius - bob}});
  canvas.triangle(Vec2{-0.16, -0.12} * radius, Vec2{0.16, -0.12} * radius, Vec2{0, 0.1} * radius, accent);
}

void TakeOffPicture::draw_burst(Canvas& canvas, double age) {
  const double done = age / burst_time;
  if (done >= 1) return;
  const double left = 1 - done;
  ui_oct(canvas, Rect{}.grown(radius * (1 + 0.25 * done)), 0.3 * radius, white.faded(0.75 * left));
  canvas.ring({}, radius * (1 + 1.6 * done), 0.14 * radius * left, accent.faded(0.95 * left));
  canvas.ring({}, radius * (1 + 0.8 * done), 0.1 * radius * left, white.faded(0.8 * left));
}

void TakeOffPicture::draw_older(Canvas& canvas) const {
  canvas.sprite("takup_sp_1"_sprite, {});
  canvas.sprite("takup_sp"_sprite, {2, -73});
  ui_text(canvas, title, {});
}

}  // namespace parvaz
