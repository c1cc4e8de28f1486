// Rows, cards and badges are made of many small shapes and seldom change. Drawn afresh they cost a software
// renderer more than the rest of their screen, so each is kept as a picture while its room lasts.
#pragma once

#include "engine/gfx/canvas.hpp"

namespace parvaz {

// Tells pictures apart by what they are and by every number that shows in them.
constexpr std::uint64_t picture_key(std::string_view what, ListOf<int> facts) {
  std::uint64_t key = fnv1a(what);
  for (const int fact : facts) key = fnv1a("/", key ^ static_cast<std::uint32_t>(fact));
  return key;
}

// `Canvas::cached` for a plate in `box`: with room for its outline, and on whole pixels, so that its text
// stays sharp wherever it has scrolled to.
template <std::invocable Painter>
void draw_kept(Canvas& canvas, std::uint64_t key, const Rect& box, const Painter& paint) {
  const double pixels = canvas.pixels_per_unit();
  const Rect whole = box.grown(4);
  const Vec2 corner{std::round(whole.left * pixels), std::round(whole.top * pixels)};
  const Vec2 size{std::ceil(std::round(whole.width()) * pixels),
                  std::ceil(std::round(whole.height()) * pixels)};
  canvas.cached(key, Rect::at(corner / pixels, size / pixels), paint);
}

}  // namespace parvaz
