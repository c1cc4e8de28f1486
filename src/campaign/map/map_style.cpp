/*
 * Draws the map's shared marks with the common shape, picture and text helpers. Sizes count in the
 * units the canvas has at the time, so a caller working in GUI units multiplies by `ks` itself.
 */
#include "campaign/map/map_style.hpp"

#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr double octagon_cut = 0.42;  // of the radius

const Label text_new_badge{"جدید"};

}  // namespace

// The cut grows with the radius, 6.3 at a radius of 15, so the shape stays the same at every size.
void map_octagon(Shapes& shapes, Vec2 centre, double radius, const Paint& paint) {
  ui_oct(shapes, square_round(centre, radius), octagon_cut * radius, paint);
}

void map_octagon_line(Shapes& shapes, Vec2 centre, double radius, double width, Color color) {
  ui_oct_line(shapes, square_round(centre, radius), octagon_cut * radius, width, color);
}

void map_star(Canvas& canvas, Vec2 centre, double radius, Color color) {
  ui_picture_fit(canvas, "spr_icon_rarity"_sprite, square_round(centre, radius), {.color = color});
}

void map_lock(Canvas& canvas, Vec2 centre, double width, Color color) {
  // Takes a full width, where `map_star` takes a radius.
  ui_picture_fit(canvas, "spr_icon_lock"_sprite, square_round(centre, width / 2), {.color = color});
}

void map_new_badge(Canvas& canvas, const Rect& box) {
  ui_oct(canvas, box, box.height() * 0.28, Paint::vertical(rgb(0x22A04E), rgb(0x147037)));
  ui_text(canvas, text_new_badge, box.centre(), {.size = box.height() * 0.9, .color = white, .shadow = 0.4});
}

}  // namespace parvaz
