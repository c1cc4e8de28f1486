// The stick's look, in GUI units about its centre.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;
class Game;
class Shapes;

struct KnobLook {
  Vec2 offset;
  bool pressed = false;
  bool steers_bomb = false;
};

// The compass rose, which never changes.
void record_stick_base(Shapes& shapes);
// The line to the knob, and the lit chevron nearest to it.
void draw_stick_pointer(Canvas& canvas, const KnobLook& knob);
void draw_stick_keys(Canvas& canvas, const Game& game);
void draw_stick_knob(Canvas& canvas, const KnobLook& knob);

}  // namespace parvaz
