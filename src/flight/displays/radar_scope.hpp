#pragma once

#include "flight/displays/status_layout.hpp"

namespace parvaz {

class Canvas;

enum class RadarMark { aircraft, vehicle, ship, missile };

// One frame's drawing of a radar, piece by piece. An `offset` is measured from the player's aircraft, in
// ranges: at length 1 it lies on the rim.
struct RadarScope {
  void draw_face() const;
  // With the heading line and the pulse ring.
  void draw_sweep(double heading) const;
  void draw_mark(RadarMark mark, Vec2 offset) const;
  // Out of range, as chevrons on the rim.
  void draw_airfield(Vec2 offset) const;
  void draw_aircraft(double heading) const;

  Canvas& canvas;
  RadarLayout layout;
  double seconds;  // since the radar was made
};

}  // namespace parvaz
