#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

// An outline is copies of a silhouette, nudged all round. Calls `draw(nudge, color)` for each.
template <class Draw>
void for_each_outline_copy(double thickness_pixels, Color color, const Draw& draw) {
  if (!(thickness_pixels > 0)) return;
  const int copies = thickness_pixels < 2.5 ? 8 : 16;
  // About a third of the copies cover any one pixel, and together they should have the opacity asked for.
  color.a = 1 - std::pow(1 - std::clamp(color.a, 0.0F, 1.0F), 3.0F / static_cast<float>(copies));
  for (int i = 0; i < copies; ++i) draw(polar(thickness_pixels, 360.0 * i / copies), color);
}

}  // namespace parvaz
