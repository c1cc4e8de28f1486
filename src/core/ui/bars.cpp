/*
 * Draws amounts as bars, segments, rings, sliders and switches. Each call draws from its arguments
 * alone and later shapes cover earlier ones, so tracks come before fills and knobs come last. The
 * segmented bars share one routine that takes the amount in segments rather than as a share, and
 * the slider is a plain bar with ticks and a knob added.
 */
#include "core/ui/bars.hpp"

#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/clock.hpp"

namespace parvaz {
namespace {

Rect left_part(const Rect& box, double share) {
  return {box.left, box.top, mix(box.left, box.right, clamp01(share)), box.bottom};
}

// `filled` counts segments and may lie outside 0 to `count`: too much fills them all, a negative
// amount none. With 3.4, the first three are full, the fourth is drawn empty and then covered over
// its left 40%, and the rest stay empty.
void draw_segments(Shapes& shapes, const Rect& box, double filled, const SegmentStyle& style) {
  const auto piece = [&](const Rect& part, const Paint& paint) {
    if (style.corner_radius > 0) {
      shapes.rounded_rect(part, style.corner_radius, paint);
    } else {
      shapes.rect(part, paint);
    }
  };
  if (style.track.a > 0) piece(box.grown(style.gap), style.track);
  // The gaps lie only between segments: 20 segments with gaps of 2 in a box 238 wide get (238 -
  // 38) / 20 = 10 each. The lower limit of 1 keeps a count of 0 from dividing by zero.
  const double width = (box.width() - style.gap * (style.count - 1)) / std::max(style.count, 1);
  for (int i = 0; i < style.count; ++i) {
    const Rect segment = Rect::at({box.left + i * (width + style.gap), box.top}, {width, box.height()});
    const double part = filled - i;
    if (part < 1) piece(segment, style.empty);
    // The strict comparison also keeps pieces of no width from being drawn when `least_part` is 0.
    if (part > style.least_part) piece(left_part(segment, part), style.fill);
  }
}

void draw_knob(Shapes& shapes, const Rect& box, const Paint& face) {
  ui_plate(shapes, box, {.cut = box.width() / 4, .face = face, .edge = Palette::night, .shadow = 0.4});
  for (const double offset : {-4, 4}) {
    const Vec2 grip = box.centre() + Vec2{offset, 0};
    shapes.rect(Rect::around(grip, {2, box.height() * 0.4}), black.faded(0.35));
  }
}

}  // namespace

void ui_bar(Shapes& shapes, const Rect& box, double share, const BarStyle& style) {
  ui_oct(shapes, box, style.cut, style.track);
  // Low bars get a thinner rim so that the slot does not vanish: 3 units from a height of 18 up,
  // but 2 at a height of 12.
  const double inset = std::min(3.0, box.height() / 6);
  const Rect slot = box.grown(-inset);
  Rect fill = left_part(slot, share);
  // The fill is measured from the left and then slid over as it is, so its width stays the same
  // and its right edge meets the slot's.
  if (style.from_right) fill = fill.moved({slot.right - fill.right, 0});
  ui_oct(shapes, fill, std::max(0.0, style.cut - inset / 2), style.fill);
  ui_oct_line(shapes, box, style.cut, 1.5, style.edge);
}

void ui_seg_bar(Shapes& shapes, const Rect& box, double share, const SegmentStyle& style) {
  draw_segments(shapes, box, share * style.count, style);
}

void ui_draw_segments(Shapes& shapes, const Rect& box, double value, double max, const Paint& fill,
                      Color empty) {
  constexpr int count = 10;
  // 37 of 50 gives 7.4 and fills seven segments, while 2 of 50 gives 0.4 and shows an empty bar. A
  // `max` of 0 or less also shows an empty bar and avoids the division.
  const int full = max > 0 ? static_cast<int>(std::lround(clamp01(value / max) * count)) : 0;
  ui_draw_bar_segments(shapes, box, count, full, 0, fill, empty, 3);
}

void ui_draw_bar_segments(Shapes& shapes, const Rect& box, int count, int full, double partial,
                          const Paint& fill, Color empty, double gap) {
  constexpr double least_part = 0.08;
  // A partial amount up to 0.08 is dropped, since so thin a sliver would hardly show. The clamp
  // lets it add one segment at most.
  draw_segments(
      shapes, box, full + (partial > least_part ? clamp01(partial) : 0),
      {.count = count, .gap = gap, .fill = fill, .empty = empty, .track = no_color, .corner_radius = 3});
}

void scr_health_ring(Shapes& shapes, Vec2 centre, double radius, double thickness, const RingSweep& sweep,
                     Color color) {
  if (sweep.share <= 0) return;
  // With the default sweep, a share of 0.25 ends at 90 - 90 = 0 degrees. The arc is given its
  // smaller angle first, so a clockwise sweep has its ends swapped below.
  const double end = sweep.start + sweep.span * clamp01(sweep.share);
  // The arc's radius is the middle of its stroke, hence the added half thickness.
  shapes.arc(centre, radius + thickness / 2, thickness, std::min(sweep.start, end),
             std::max(sweep.start, end), color);
}

void ui_countdown(Canvas& canvas, Vec2 centre, double radius, int frames_left, int total_frames,
                  Color color) {
  const double thickness = 0.14 * radius;
  const double share_left = static_cast<double>(frames_left) / total_frames;
  // Rounds up, so the last second reads 1 until no frame is left, and 0 appears only at the end.
  const int seconds_left = (frames_left + frames_per_second - 1) / frames_per_second;
  canvas.disc(centre, radius, Palette::block_face);
  // A full faint ring goes down first, so the part that has run out stays visible.
  scr_health_ring(canvas, centre, radius, thickness, {}, Palette::steel.faded(0.3));
  scr_health_ring(canvas, centre, radius, thickness, {.share = share_left}, color);
  ui_text(canvas, seconds_left, centre, {.size = 1.15 * radius, .color = {color.r, color.g, color.b}});
}

void ui_slider(Shapes& shapes, const Rect& track, double share, bool dragging) {
  ui_bar(shapes, track, share);
  ui_ticks(shapes, {track.left, track.bottom + 10, track.right, track.bottom + 22});
  // The knob's centre follows the whole track and not the inset slot, so it reaches both outer
  // ends: on a track from 100 to 300, a share of 0.25 puts it at 150.
  const Vec2 knob{left_part(track, share).right, track.centre().y};
  if (dragging) shapes.glow(knob, 56, Palette::gold.faded(0.6));
  draw_knob(shapes, Rect::around(knob, {30, 44}), Paint::vertical(Palette::gold_light, Palette::amber));
}

void ui_toggle(Shapes& shapes, const Rect& box, bool on) {
  ui_plate(shapes, box,
           {.cut = box.height() / 4,
            .face = on ? Palette::gold_face : Palette::block_face,
            .edge = on ? Palette::gold_light : Palette::steel.faded(0.7),
            .highlight = 0});
  // The knob's centre is half the box's height from the end, which leaves 6 units round it on
  // three sides: in a box 60 high, it is 48 wide and centred 30 from the end.
  const double side = box.height() - 12;
  const double x = on ? box.right - box.height() / 2 : box.left + box.height() / 2;
  draw_knob(
      shapes, Rect::around({x, box.centre().y}, {side, side}),
      on ? Paint::vertical(white, Palette::text_soft) : Paint::vertical(Palette::steel, Palette::unlit));
}

void ui_ticks(Shapes& shapes, const Rect& box, Color color) {
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const double x = mix(box.left, box.right, tenth / 10.0);
    // Ticks 0, 5 and 10 take the full height. In the slider's row of 12 units the others are 6.4
    // long.
    const double length = box.height() * (tenth % 5 == 0 ? 1 : 8.0 / 15);
    shapes.line({x, box.top}, {x, box.top + length}, 2, color);
  }
}

}  // namespace parvaz
