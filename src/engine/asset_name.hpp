// Names of sprites and sounds, hashed at compile time: "name"_sprite and "name"_sound.
// `parvaz-dev check` finds every such literal in the sources and fails when its asset is missing, so
// write names out in full (a table of literals) instead of building them from pieces.
#pragma once

#include <cstdint>
#include <string_view>

namespace parvaz {

constexpr std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 0xCBF29CE484222325) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  return hash;
}

// The default value names no asset. `text` is not owned: it is a literal or belongs to a catalog.
template <class Tag>
struct AssetName {
  constexpr AssetName() = default;
  constexpr explicit AssetName(std::string_view name) : text(name), hash(fnv1a(name)) {}

  constexpr explicit operator bool() const { return !text.empty(); }
  friend constexpr bool operator==(AssetName a, AssetName b) { return a.hash == b.hash; }

  std::string_view text;
  std::uint64_t hash = 0;
};

using SpriteName = AssetName<struct SpriteTag>;
using SoundName = AssetName<struct SoundTag>;

consteval SpriteName operator""_sprite(const char* text, std::size_t size) {
  return SpriteName{{text, size}};
}
consteval SoundName operator""_sound(const char* text, std::size_t size) {
  return SoundName{{text, size}};
}

}  // namespace parvaz
