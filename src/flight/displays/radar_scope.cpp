/*
 * Paints the radar in layers on a disc whose `inner` radius stands for the range. The face goes
 * through the canvas's picture cache, while the sweep, marks, airfield and aircraft are drawn
 * afresh from `seconds` and the arguments. The scope keeps no state of its own: marks take their
 * afterglow from the same `sweep_angle` that places the sweep line, so the two stay in step.
 */
#include "flight/displays/radar_scope.hpp"

#include "engine/gfx/canvas.hpp"
#include "flight/displays/pointer_shapes.hpp"
#include "flight/displays/status_readings.hpp"

namespace parvaz {
namespace {

constexpr Color accent = HudColors::accent;
constexpr Color disc_centre = rgb(9, 26, 31);
constexpr Color disc_rim = rgb(3, 9, 12);
constexpr Color landing = HudColors::good;
// In the order of `RadarMark`.
constexpr Color mark_colors[] = {HudColors::bad, HudColors::warning, rgb(96, 176, 255), rgb(255, 238, 120)};

constexpr std::uint64_t face_image = 0x7261646172;  // "radar"
constexpr double sweep_speed = 150;                 // degrees a second, clockwise
constexpr double trail_degrees = 70;
constexpr double afterglow_degrees = 120;
constexpr double mark_units = 4.2;

double sweep_angle(double seconds) {
  return wrap_degrees(90 - sweep_speed * seconds);
}

// From 0 to 1, once in every `period` seconds.
double phase(double seconds, double period) {
  return std::fmod(seconds, period) / period;
}

// Maps length 1 to a little inside the inner ring, so that a mark at the end of the range does not
// spill over it. With a unit of 1, `inner` is 117 and such a mark lies 117 - 5.04 = 111.96 from
// the centre.
Vec2 place_of(const RadarLayout& layout, Vec2 offset) {
  return layout.centre + offset * (layout.inner - 1.2 * mark_units * layout.unit);
}

// ---- The face, drawn round the origin ----

void draw_grid(Shapes& shapes, const RadarLayout& layout) {
  // Half a turn is enough, since each line runs through the centre to both sides. The upright and
  // level lines are the stronger ones.
  for (int angle = 0; angle < 180; angle += 45) {
    const Vec2 end = polar(layout.inner, angle);
    shapes.line(-end, end, layout.unit, accent.faded(angle % 90 == 0 ? 0.14 : 0.06));
  }
  // Dashed rings at one and two thirds of the range. A dash covers 3.375 of every 7.5 degrees,
  // which makes 48 dashes to a ring.
  for (const double thirds : {1, 2}) {
    for (double from = 0; from < 360; from += 7.5)
      shapes.arc({}, layout.inner * thirds / 3, layout.unit, from, from + 3.375, accent.faded(0.24));
  }
}

void draw_bezel(Shapes& shapes, const RadarLayout& layout) {
  const double unit = layout.unit;
  shapes.ring({}, layout.inner, 1.2 * unit, accent.faded(0.42));
  shapes.ring({}, layout.radius - 1.2 * unit, 2.4 * unit, accent.faded(0.7));

  struct Tick {
    double length, width, opacity;
  };
  const double edge = layout.radius - 2.6 * unit;
  for (int angle = 0; angle < 360; angle += 5) {
    // Multiples of 30 are multiples of 10 too, so the test for 30 has to come first.
    const Tick tick = angle % 30 == 0   ? Tick{8, 1.8, 0.9}
                      : angle % 10 == 0 ? Tick{5, 1, 0.5}
                                        : Tick{3, 1, 0.3};
    shapes.line(polar(edge, angle), polar(edge - tick.length * unit, angle), tick.width * unit,
                accent.faded(tick.opacity));
  }
  // With y growing downward, `-edge` is the top of the rim; the notch hangs from there and points
  // at the centre.
  shapes.triangle({-3.5 * unit, -edge}, {3.5 * unit, -edge}, {0, 6.5 * unit - edge}, white.faded(0.95));
}

void draw_glass(Shapes& shapes, const RadarLayout& layout) {
  shapes.disc({}, layout.radius, Paint::radial(disc_centre.faded(0.22), disc_rim.faded(0.38)));
  // A ring's radius runs through the middle of its width, hence the half below: the glow ends
  // exactly at the rim and reaches 16 units inside the inner ring. With a unit of 1 it spans 101
  // to 130.
  const double glow_width = layout.radius - layout.inner + 16 * layout.unit;
  shapes.ring({}, layout.radius - glow_width / 2, glow_width,
              Paint::radial(accent.faded(0), accent.faded(0.14)));
}

void draw_mark_shape(Shapes& shapes, RadarMark mark, Vec2 at, double size, Color color, double seconds) {
  switch (mark) {
    case RadarMark::aircraft: {
      const Vec2 across{0.85 * size, 0}, up{0, -1.2 * size};
      return shapes.polygon({at + up, at + across, at - up, at - across}, color);
    }
    case RadarMark::vehicle: return shapes.rect(Rect::around(at, Vec2{1.6, 1.6} * size), color);
    case RadarMark::ship: return shapes.ring(at, 0.9 * size, 0.45 * size, color);
    case RadarMark::missile: {
      // The missile's ring widens from 1.1 to 2.5 sizes while it fades out, and starts over every
      // 0.6 seconds.
      const double grown = phase(seconds, 0.6);
      shapes.disc(at, 0.65 * size, color);
      return shapes.ring(at, size * (1.1 + 1.4 * grown), 0.3 * size, color.faded(1 - grown));
    }
  }
}

}  // namespace

void RadarScope::draw_face() const {
  // What is drawn in here is kept as a picture, so it must not depend on `seconds` or on a
  // heading. The pieces are drawn round the origin and moved to the centre by the transform.
  canvas.cached(face_image, layout.box().grown(6 * layout.unit), [this] {
    const auto centred = canvas.transformed({.at = layout.centre});
    draw_glass(canvas, layout);
    draw_grid(canvas, layout);
    draw_bezel(canvas, layout);
  });
}

void RadarScope::draw_sweep(double heading) const {
  const double sweep = sweep_angle(seconds);
  const auto on_rim = [this](double angle) { return layout.centre + polar(layout.inner, angle); };

  // The sweep's angle falls, so adding degrees goes back over what it has passed. Each slice
  // covers 70 / 14 = 5 degrees, and neighbours share an edge point, so they join without a step in
  // colour.
  constexpr std::size_t slices = 14;
  const auto trail_point = [&](std::size_t edge) {
    const double behind = static_cast<double>(edge) / slices;
    return ColoredPoint{on_rim(sweep + trail_degrees * behind),
                        accent.faded(0.4 * std::pow(1 - behind, 1.7))};
  };
  for (std::size_t slice = 0; slice < slices; ++slice)
    canvas.triangles({{layout.centre, accent.faded(0.02)}, trail_point(slice), trail_point(slice + 1)});

  canvas.line(layout.centre, on_rim(sweep), 1.5 * layout.unit, accent.faded(0.85));
  canvas.line(layout.centre, on_rim(heading), layout.unit, white.faded(0.22));
  const double grown = phase(seconds, 2.4);
  canvas.ring(layout.centre, layout.inner * grown, 1.2 * layout.unit, accent.faded(0.25 * (1 - grown)));
}

void RadarScope::draw_mark(RadarMark mark, Vec2 offset) const {
  // Full up to 0.9 of the range, half at 0.95 and nothing from 1 on, so marks fade at the rim
  // instead of popping in and out.
  const double fade = clamp01((1 - length(offset)) / 0.1);
  if (fade <= 0) return;
  // The degrees since the sweep passed the mark. At 30 the glow is 1 - 30 / 120 = 0.75, and from
  // 120 on it is gone; the glow sets size, opacity and halo alike.
  const double since_swept = wrap_degrees(heading_to({}, offset) - sweep_angle(seconds));
  const double glow = clamp01(1 - since_swept / afterglow_degrees);
  const double size = mark_units * layout.unit * (1 + 0.25 * glow);
  const Color color = mark_colors[static_cast<std::size_t>(mark)].faded(fade * (0.62 + 0.38 * glow));
  const Vec2 at = place_of(layout, offset);

  canvas.disc(at, size * (2 + 0.9 * glow), color.faded(0.14 + 0.3 * glow));
  draw_mark_shape(canvas, mark, at, size, color, seconds);
}

void RadarScope::draw_airfield(Vec2 offset) const {
  const double unit = layout.unit;
  if (length(offset) > 1) {
    const double bearing = heading_to({}, offset);
    // The opacity swings between 0.2 and 1.
    const Color color = landing.faded(0.6 + 0.4 * std::sin(8 * seconds));
    draw_pointer(canvas, layout.centre + polar(layout.inner - 4 * unit, bearing), 7 * unit, bearing, color);
    draw_pointer(canvas, layout.centre + polar(layout.inner - 12 * unit, bearing), 7 * unit, bearing,
                 color.faded(0.5));
    return;
  }
  constexpr double ring_period = 1.6;
  // Inside this transform lengths count in mark sizes: the disc of 1.25 below is 1.25 * 4.2 = 5.25
  // units in radius.
  const auto in_marks = canvas.transformed({.at = place_of(layout, offset), .scale = mark_units * unit});
  // Two rings half a period apart, so that one is halfway out when the other starts.
  for (const double lead : {0.0, ring_period / 2}) {
    const double grown = phase(seconds + lead, ring_period);
    canvas.ring({}, 1.2 + 1.5 * grown, 0.28, landing.faded(0.55 * (1 - grown)));
  }
  canvas.disc({}, 1.25, landing);
  canvas.rect(Rect::around({}, {0.36, 1.6}), disc_rim.faded(0.9));
}

void RadarScope::draw_aircraft(double heading) const {
  constexpr double spread = 148;
  const double size = 7 * layout.unit;
  // The larger dark arrowhead goes first and shows as an edge round the white one.
  draw_pointer(canvas, layout.centre, 1.35 * size, heading, black.faded(0.7), spread);
  draw_pointer(canvas, layout.centre, size, heading, white, spread);
}

}  // namespace parvaz
