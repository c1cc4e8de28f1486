#pragma once

#include "engine/gfx/shapes.hpp"

namespace parvaz {

// While it lasts, what is drawn fades in and slides into its place as `progress` goes from 0 to 1. `start` is
// where it comes from, measured from that place.
//
//   const Entrance entrance{canvas, ui_intro_progress(game, delay), {0, 90}};
class [[nodiscard]] Entrance {
 public:
  Entrance(Shapes& shapes, double progress, Vec2 start = {})
      : fade(shapes.faded(progress)), slide(shapes.transformed({.at = start * (1 - progress)})) {}

 private:
  DrawScope<Shapes::Pen> fade;
  DrawScope<Shapes::Pen> slide;
};

}  // namespace parvaz
