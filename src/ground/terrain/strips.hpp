// Ways of filling an endless stretch of landscape.
#pragma once

#include <cstdint>

#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"
#include "engine/random.hpp"

namespace parvaz {

class Canvas;
struct Landscape;

// Repeats a seamless picture from `west` to `east`, one copy with its origin at `at`. It ends at the height
// `bottom`: cut off there, or with its last line stretched down to it.
void draw_strip(Canvas& canvas, SpriteName strip, Vec2 at, double west, double east, double bottom);

// Fills `area` with ground whose lit edge is its top. Neighbouring areas join without a seam.
void draw_ground(Canvas& canvas, const Landscape& landscape, const Rect& area);

// Calls `visit(x, dice)` with a spot in each `pitch`-wide cell from `west` to `east`. A cell's spot and dice
// depend on nothing but the cell and the seed, so scenery stays put without being stored.
template <class Visit>
void for_each_spot(double west, double east, double pitch, std::uint64_t seed, Visit visit) {
  for (auto cell = static_cast<std::int64_t>(std::floor(west / pitch)); cell * pitch <= east; ++cell) {
    Random dice{Random{seed}.bits() ^ Random{static_cast<std::uint64_t>(cell)}.bits()};
    const double x = (cell + dice.real(0.1, 0.9)) * pitch;
    visit(x, dice);
  }
}

}  // namespace parvaz
