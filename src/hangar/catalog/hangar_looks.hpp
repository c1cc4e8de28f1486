// The pictures, colours and sounds by which the hangar presents jets and weapons.
#pragma once

#include "core/jet_catalog.hpp"
#include "core/text/label.hpp"
#include "core/ui/text.hpp"
#include "engine/gfx/shapes.hpp"

namespace parvaz {

class Canvas;

struct RarityLook {
  Label label;
  Paint face;

  Color color() const { return face.from; }
};

const RarityLook& rarity_look(Rarity rarity);

// The icon of a price, and of coins in general.
inline constexpr SpriteName price_icon = "spr_icon_price"_sprite;

SpriteName jet_get_weapon_icon(WeaponKey key);
// That icon on a small plate.
void draw_weapon_tile(Canvas& canvas, WeaponKey key, const Rect& box);
// The price icon and an amount, together centred on the point.
void draw_price(Canvas& canvas, const Label& amount, Vec2 centre, const TextStyle& style);
// That in a dark slot, for the face of a button.
void draw_price_chip(Canvas& canvas, const Rect& box, int price, Color color);

// The preview, baked small: a strip of fourteen full-sized ones would fill the memory and shimmer.
SpriteName jet_thumbnail(const JetConfig& jet);
// What the pilot says about the jet.
SoundName jet_voice_line(const JetConfig& jet);

}  // namespace parvaz
