/*
 * Draws sprites into a given box or disc. The functions that take a box look up the sprite's size
 * first; a missing sprite leaves the box empty, or gives a button its fallback shape. Fit and
 * cover differ in which of the two box-to-sprite ratios sets the scale.
 */
#include "core/ui/pictures.hpp"

#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {

std::optional<Vec2> ui_sprite_size(const Canvas& canvas, SpriteName sprite) {
  const Sprite* found = canvas.sprites().find(sprite);
  return found ? std::optional{found->size} : std::nullopt;
}

void ui_picture_fit(Canvas& canvas, SpriteName sprite, const Rect& box, const SpriteFill& fill) {
  const auto size = ui_sprite_size(canvas, sprite);
  if (!size) return;
  // The smaller ratio keeps both sides inside: a 200×100 sprite in a 100×100 box gets 0.5 and is
  // drawn 100×50.
  const double scale = std::min(box.width() / size->x, box.height() / size->y);
  canvas.sprite_stretched(sprite, Rect::around(box.centre(), *size * scale), fill);
}

void ui_picture_cover(Canvas& canvas, SpriteName sprite, const Rect& box, const SpriteFill& fill,
                      double zoom) {
  const auto size = ui_sprite_size(canvas, sprite);
  if (!size || box.width() <= 0 || box.height() <= 0) return;
  const double scale = std::max(box.width() / size->x, box.height() / size->y) * zoom;
  // The crop is measured in the sprite's own units: a 200×100 sprite in a 100×100 box has scale 1
  // and shows its middle 100×100; zoom 2 leaves 50×50.
  canvas.sprite_part(sprite, Rect::around(*size / 2, box.size() / scale), box, fill);
}

void ui_avatar(Canvas& canvas, SpriteName sprite, Vec2 centre, double radius, const AvatarStyle& style) {
  canvas.disc(centre, radius * 1.16, Palette::night.faded(0.9));
  canvas.disc(centre, radius, Palette::steel_face);
  canvas.sprite_in_disc(sprite, centre, radius, {.frame = style.frame, .color = style.tint});
  canvas.ring(centre, radius * 1.06, radius * 0.08,
              Paint::vertical(mix(style.ring, white, 0.25), mix(style.ring, black, 0.25)));
}

void ui_draw_button(Canvas& canvas, SpriteName sprite, const Rect& box, Color tint, const Paint& fallback) {
  if (!ui_sprite_size(canvas, sprite)) {
    canvas.rounded_rect(box, 10, fallback);
    return;
  }
  canvas.sprite_stretched(sprite, box);
  // Held until the function returns, so the tinted copy adds its light to the plain one.
  const auto lit = canvas.additive();
  canvas.sprite_stretched(sprite, box, {.color = tint.faded(0.6)});
}

}  // namespace parvaz
