// Bars, rings and other things that show an amount. A `share` runs from 0 to 1 and is clamped.
#pragma once

#include "core/ui/palette.hpp"

namespace parvaz {

class Canvas;

struct BarStyle {
  Paint fill = Palette::gold_face;
  Color track = Palette::night.faded(0.8);
  Color edge = Palette::border;
  double cut = 5;
  bool from_right = false;
};

// One continuous bar in a dark slot.
void ui_bar(Shapes& shapes, const Rect& box, double share, const BarStyle& style = {});

struct SegmentStyle {
  int count = 20;
  double gap = 2;
  Paint fill = Palette::gold_face;
  Color empty = Palette::unlit.faded(0.55);
  Color track = Palette::night.faded(0.65);  // behind all the segments
  double corner_radius = 0;
  double least_part = 0;  // a segment filled no further than this shows as empty
};

// Equal segments filled from the left, the last one partly.
void ui_seg_bar(Shapes& shapes, const Rect& box, double share, const SegmentStyle& style = {});
// Ten rounded segments, of which the nearest whole number is filled.
void ui_draw_segments(Shapes& shapes, const Rect& box, double value, double max, const Paint& fill,
                      Color empty);
// `full` of `count` rounded segments, and `partial` of the next one.
void ui_draw_bar_segments(Shapes& shapes, const Rect& box, int count, int full, double partial,
                          const Paint& fill, Color empty, double gap);

struct RingSweep {
  double share = 1;  // of the span
  double start = 90;
  double span = -360;  // negative is clockwise
};

// Part of a ring between `radius` and `radius + thickness`; by default clockwise from the top.
void scr_health_ring(Shapes& shapes, Vec2 centre, double radius, double thickness, const RingSweep& sweep,
                     Color color);

// A ring that empties as the frames run out, round the seconds left.
void ui_countdown(Canvas& canvas, Vec2 centre, double radius, int frames_left, int total_frames, Color color);

// A track with a tick under every tenth and a knob at `share`, which glows while it is dragged.
void ui_slider(Shapes& shapes, const Rect& track, double share, bool dragging);
// A switch: gold with its knob on the right when on.
void ui_toggle(Shapes& shapes, const Rect& box, bool on);
// Eleven ticks that hang from the top of the box; the outer and middle ones reach its bottom.
void ui_ticks(Shapes& shapes, const Rect& box, Color color = Palette::steel);

}  // namespace parvaz
