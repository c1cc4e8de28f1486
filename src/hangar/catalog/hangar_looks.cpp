/*
 * Looks up the hangar's pictures, colours and voice lines in constant tables and draws weapon
 * icons and prices with them. The tables are indexed directly by jet id, weapon key or rarity,
 * with no range check here, so their entries must stay in the order of those values. The price
 * chip paints its dark slot first and leaves the amount to draw_price, which centres icon and
 * digits as one block.
 */
#include "hangar/catalog/hangar_looks.hpp"

#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/gfx/fonts.hpp"

namespace parvaz {
namespace {

struct JetMedia {
  SpriteName thumbnail;
  SoundName voice_line;
};

// By catalog id.
constexpr JetMedia jet_media[jet_count]{
    {"f7_m_card"_sprite, "snd_desc_f7"_sound},     {"f5_m_card"_sprite, "snd_desc_f5"_sound},
    {"mj_m_card"_sprite, "snd_desc_mrj"_sound},    {"f4_m_card"_sprite, "snd_desc_f4"_sound},
    {"su24_m_card"_sprite, "snd_desc_su24"_sound}, {"mig29_m_card"_sprite, "snd_desc_mig29"_sound},
    {"f14_m_card"_sprite, "snd_desc_f14"_sound},   {"j10_m_card"_sprite, "snd_desc_j10"_sound},
    {"f16_m_card"_sprite, "snd_desc_f16"_sound},   {"f15_m_card"_sprite, "snd_desc_f15"_sound},
    {"su35_m_card"_sprite, "snd_desc_su35"_sound}, {"j20_m_card"_sprite, "snd_desc_j20"_sound},
    {"Su57_M_card"_sprite, "snd_desc_su57"_sound}, {"f35_m_card"_sprite, "snd_desc_f35"_sound},
};

constexpr PerWeapon<SpriteName> weapon_icons{
    {"spr_icon_speed"_sprite, "spr_icon_power"_sprite, "spr_icon_radar"_sprite, "spr_icon_bomb"_sprite,
     "spr_icon_raket"_sprite, "spr_icon_terbar"_sprite, "spr_icon_hdaet"_sprite, "spr_icon_khosh"_sprite,
     "spr_icon_multi"_sprite, "spr_icon_gbomb"_sprite, "spr_icon_tbomb"_sprite, "spr_icon_fire"_sprite,
     "spr_icon_flare"_sprite}};

// The first colour of a face also serves as the flat accent colour, through RarityLook::color().
const RarityLook rarity_looks[]{
    {"معمولی", Paint::vertical(rgb(0x96A0B4), rgb(0x586072))},
    {"کمیاب", Paint::vertical(rgb(0x8CBEFF), rgb(0x4678D2))},
    {"افسانه‌ای", Palette::gold_face},
};

}  // namespace

const RarityLook& rarity_look(Rarity rarity) {
  return rarity_looks[static_cast<int>(rarity)];
}

SpriteName jet_get_weapon_icon(WeaponKey key) {
  return weapon_icons[key];
}

void draw_weapon_tile(Canvas& canvas, WeaponKey key, const Rect& box) {
  ui_plate(canvas, box,
           {.cut = box.width() / 7, .face = Palette::steel_face, .edge_width = 1.5, .highlight = 0});
  ui_draw_icon(canvas, jet_get_weapon_icon(key), box.centre(), 0.88 * box.width(),
               weapon_meta_table()[key].icon);
}

void draw_price(Canvas& canvas, const Label& amount, Vec2 centre, const TextStyle& style) {
  // Laid out as `ui_price` lays out its coin, with the price icon in the coin's place.
  const double icon_size = 0.76 * style.size;
  const double amount_start = 0.95 * style.size;
  TextStyle digits = style;
  digits.align = Align::left;
  digits.anchor = Anchor::baseline;
  // A limit of zero counts as none, so one narrower than the icon's share stops at 1 instead. With
  // size 40 and a limit of 186 the digits get 186 - 38 = 148.
  if (style.max_width > 0) digits.max_width = std::max(1.0, style.max_width - amount_start);
  const Vec2 text_size = ui_text_size(canvas.fonts(), amount, digits);
  // At size 40, digits 100 wide make a block of 138, which starts 69 left of the centre.
  const Vec2 left = centre - Vec2{(amount_start + text_size.x) / 2, 0};
  ui_draw_icon(canvas, price_icon, left + Vec2{icon_size / 2, 0}, icon_size, "$");
  // The digits stand on their baseline, lowered by half a capital's height to sit level with the
  // icon.
  ui_text(canvas, amount, left + Vec2{amount_start, text_size.y * Fonts::capital_height / 2}, digits);
}

void draw_price_chip(Canvas& canvas, const Rect& box, int price, Color color) {
  ui_oct(canvas, box, 8, Palette::ink.faded(0.88));
  draw_price(canvas, price, box.centre(),
             {.size = 0.84 * box.height(), .color = color, .max_width = box.width() - 14, .shadow = 0});
}

SpriteName jet_thumbnail(const JetConfig& jet) {
  return jet_media[jet.id].thumbnail;
}

SoundName jet_voice_line(const JetConfig& jet) {
  return jet_media[jet.id].voice_line;
}

}  // namespace parvaz
