// Where the status display and the radar lie, in GUI units, for a GUI of a given size.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

struct StatusLayout {
  static constexpr double pause_tap_radius = 60;

  explicit StatusLayout(Vec2 gui_size);

  // The banner for a text of that width. It keeps between the landing button and the weapon buttons, and may
  // be too short for the text.
  Rect banner(double text_width) const;
  static constexpr double banner_padding = 120;  // its width beyond the text's

  // The top row.
  Rect targets;
  Rect reward;
  Rect fuel;  // or the score
  Rect health;
  Rect clock;
  Rect lives;
  Rect pause;

  // The left edge.
  Rect altitude_readout = {20, 300, 136, 356};
  Rect altitude_track = {56, 368, 108, 580};
  Rect detection = Rect::around({250, 340}, {170, 64});

 private:
  double banner_centre;
  Rect banner_room;
};

struct RadarLayout {
  explicit constexpr RadarLayout(Vec2 gui_size)
      : radius(std::clamp(gui_size.y * 0.115, 60.0, 150.0)),
        unit(radius / 130),
        inner(radius - 13 * unit),
        centre(Vec2{1, 1} * (radius + 0.03 * gui_size.y)) {}

  constexpr Rect box() const { return Rect::around(centre, {2 * radius, 2 * radius}); }

  double radius;
  double unit;   // of its line widths and marks
  double inner;  // the radius that stands for its range
  Vec2 centre;
};

}  // namespace parvaz
