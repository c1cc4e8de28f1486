// Sprites placed by a box instead of by their origin.
#pragma once

#include <optional>

#include "core/ui/palette.hpp"
#include "engine/gfx/canvas.hpp"

namespace parvaz {

inline constexpr SpriteName logo_sprite = "sprite533"_sprite;

// Nothing when there is no such sprite.
std::optional<Vec2> ui_sprite_size(const Canvas& canvas, SpriteName sprite);

// The whole picture, as large as fits in the box, centred.
void ui_picture_fit(Canvas& canvas, SpriteName sprite, const Rect& box, const SpriteFill& fill = {});
// The middle of the picture, filling the box; `zoom` above 1 crops it further.
void ui_picture_cover(Canvas& canvas, SpriteName sprite, const Rect& box, const SpriteFill& fill = {},
                      double zoom = 1);

struct AvatarStyle {
  int frame = 0;
  Color ring = Palette::gold;
  Color tint = white;
};

// A picture cut to a disc of that radius, in a ring that reaches 16 % further.
void ui_avatar(Canvas& canvas, SpriteName sprite, Vec2 centre, double radius, const AvatarStyle& style = {});

// A button face: the sprite stretched over the box and lit in `tint`, or without it a rounded rectangle.
void ui_draw_button(Canvas& canvas, SpriteName sprite, const Rect& box, Color tint, const Paint& fallback);

}  // namespace parvaz
