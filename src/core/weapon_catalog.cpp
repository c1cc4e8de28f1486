/*
 * Holds the constant table of what each weapon or upgrade is called, costs and looks like, and
 * finds a key by its name. Rows must stand in the order of WeaponKey, because PerWeapon turns a
 * key straight into an index; a swapped pair would give each weapon the other's price and texts. A
 * new key needs a row here and a larger weapon_count.
 */
#include "core/weapon_catalog.hpp"

namespace parvaz {
namespace {

using enum WeaponKey;
using enum WeaponKind;

// clang-format off
constexpr PerWeapon<WeaponMeta> weapons{{{
    {speed, "speed", "speed_p", "Damage1", upgrade, 2000, ">>",
     "سرعت",
     "سرعت پرواز جنگنده رو افزایش می‌ده."},
    {joon, "joon", "joonn", "joon", upgrade, 2500, "+",
     "جان",
     "میزان جان و مقاومت جنگنده در برابر آسیب رو بالا می‌بره."},
    {radar, "radar", "radar_lvl", "RadarLvl", upgrade, 1500, "@",
     "رادار",
     "برد و دقت رادار برای شناسایی اهداف رو بهتر می‌کنه."},
    {bomb, "bomb", "number_bomb1", "Damage2", stock, 1800, "o",
     "بمب",
     "بمب سنگین مناسب برای اهداف زمینی بزرگ."},
    {raket, "raket", "number_racket1", "Damage3", stock, 1300, "/",
     "راکت",
     "راکت سریع برای اهداف نزدیک."},
    {terbar, "terbar", "number_terbar", "Damage4", stock, 700, "=",
     "تیربار",
     "گلوله‌ی تیربار برای اهداف سبک و نفرات."},
    {hdaet, "hdaet", "number_hdraket", "Damage5", stock, 1900, "^",
     "موشک هدایت‌شونده",
     "موشکی که به‌طور خودکار هدف رو دنبال می‌کنه."},
    {khosh, "khosh", "bomb_khosh", "Damage6", stock, 1700, "*",
     "بمب خوشه‌ای",
     "موقع انفجار چند تکه می‌شه و منطقه‌ی وسیع‌تری رو پوشش می‌ده."},
    {multi, "multi", "number_multi", "MultiLvl", stock, 2400, "M",
     "موشک چندگانه",
     "چند موشک هدایت‌شونده به‌طور هم‌زمان از جنگنده پرتاب می‌شن."},
    {gbomb, "gbomb", "number_gbomb", "GbombLvl", stock, 2100, "G",
     "بمب هدایت‌شونده",
     "این بمب قابلیت هدایت شدن به سمت هدف رو داره."},
    {tbomb, "tbomb", "number_tbomb", "TbombLvl", stock, 2000, "T",
     "بمب زمان‌دار",
     "بعد از برخورد به زمین با تأخیر، یا بعد از برخورد مستقیم به تجهیزات دشمن منفجر می‌شه."},
    {fire, "fire", "number_fire", "FireLvl", stock, 2700, "F",
     "درخواست آتش",
     "یک مهمات هدایت‌کننده از جنگنده پرتاب می‌شه که مختصات هدف رو برای واحد زمینی مشخص می‌کنه تا موشک‌باران انجام بشه."},
    {flare, "flare", "number_flare", "FlareLvl", stock, 1100, "~",
     "فلر",
     "مهماتی حرارتی که موشک‌های هدایت‌شونده‌ی دشمن رو منحرف می‌کنه."},
}}};
// clang-format on

}  // namespace

// The table lasts as long as the program, so callers may keep the reference and the views in it.
const PerWeapon<WeaponMeta>& weapon_meta_table() {
  return weapons;
}

// Compares the whole name, case included: "bomb" gives WeaponKey::bomb, while "Bomb" gives
// nothing.
std::optional<WeaponKey> weapon_key_named(std::string_view name) {
  for (const WeaponMeta& weapon : weapons) {
    if (weapon.name == name) return weapon.key;
  }
  // An unknown name is an ordinary result here, so callers must check before using the key.
  return std::nullopt;
}

}  // namespace parvaz
