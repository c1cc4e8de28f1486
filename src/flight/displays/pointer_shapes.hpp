#pragma once

#include "engine/gfx/shapes.hpp"

namespace parvaz {

// A notched arrowhead that points along `heading`. Its back corners lie `spread` degrees to either side.
inline void draw_pointer(Shapes& shapes, Vec2 at, double size, double heading, Color color,
                         double spread = 140) {
  shapes.polygon({at + polar(size, heading), at + polar(size, heading + spread),
                  at - polar(0.35 * size, heading), at + polar(size, heading - spread)},
                 color);
}

}  // namespace parvaz
