// The thirteen things a jet can be given more of in the hangar: three upgrades and ten stocks of munitions.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace parvaz {

enum class WeaponKey {
  speed,
  joon,  // health
  radar,
  bomb,
  raket,   // rockets
  terbar,  // machine gun
  hdaet,   // guided missiles
  khosh,   // cluster bombs
  multi,   // missile salvos
  gbomb,   // glide bombs
  tbomb,   // timed bombs
  fire,    // missile rain
  flare,
};
inline constexpr std::size_t weapon_count = 13;

// One value for each weapon, in the order of the keys.
template <class T>
struct PerWeapon {
  std::array<T, weapon_count> values{};

  constexpr T& operator[](WeaponKey key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](WeaponKey key) const { return values[static_cast<std::size_t>(key)]; }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  friend constexpr bool operator==(const PerWeapon&, const PerWeapon&) = default;
};

// The level of a stock is the number carried into a sortie; the level of an upgrade is a rank.
enum class WeaponKind { upgrade, stock };

// What a weapon is, on whichever jet. Texts are unshaped.
struct WeaponMeta {
  WeaponKey key;
  std::string_view name;        // the key as the aircraft file and the server spell it
  std::string_view prefix;      // of its `level_var`
  std::string_view legacy_key;  // in the per-jet files of older versions
  WeaponKind kind;
  int base_cost;          // coins, before the jet's multiplier
  std::string_view icon;  // a glyph that stands in for a missing picture
  std::string_view label_fa;
  std::string_view desc_fa;

  // One of the five kinds that older saves lack.
  constexpr bool is_new() const { return key >= WeaponKey::multi; }
};

const PerWeapon<WeaponMeta>& weapon_meta_table();
std::optional<WeaponKey> weapon_key_named(std::string_view name);

}  // namespace parvaz
