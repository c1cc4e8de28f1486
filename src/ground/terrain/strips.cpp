/*
 * Fills wide areas by repeating a picture, and covers the height beneath it: draw_strip stretches
 * the picture's lowest lines, draw_ground goes on with a subsoil picture.
 */
#include "ground/terrain/strips.hpp"

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "ground/terrain/landscape.hpp"

namespace parvaz {

void draw_strip(Canvas& canvas, SpriteName strip, Vec2 at, double west, double east, double bottom) {
  const Sprite& picture = canvas.sprites().get(strip);
  const Rect tile = picture.box().moved(at);
  // The two parts overlap by a line, so that no rounding opens a crack between them.
  const double last_line = picture.size.y - 2;
  // For a picture 100 high with its top at 0 and a bottom of 300, the stretched part covers 98 to
  // 300 and the repeats 0 to 99.
  if (bottom > tile.bottom - 1) {
    canvas.sprite_part(strip, Rect::at({8, last_line}, {0.5, 0.5}),
                       {west, tile.top + last_line, east, bottom});
  }
  canvas.sprite_repeated(strip, tile, {west, tile.top, east, std::min(bottom, tile.bottom - 1)});
}

void draw_ground(Canvas& canvas, const Landscape& landscape, const Rect& area) {
  const Rect strip = canvas.sprites().get(landscape.ground).box().moved({0, area.top});
  // An area that ends above the strip's foot by 6 pixels or more puts the seam at its own bottom,
  // which leaves the subsoil no height.
  const double seam = std::min(strip.bottom - 6, area.bottom);
  const Rect subsoil = canvas.sprites().get(landscape.subsoil).box().moved({0, seam});
  canvas.sprite_repeated(landscape.ground, strip,
                         {area.left, strip.top, area.right, std::min(seam + 2, area.bottom)});
  canvas.sprite_repeated(landscape.subsoil, subsoil, {area.left, seam, area.right, area.bottom});
}

}  // namespace parvaz
