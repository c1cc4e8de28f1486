#pragma once

#include <cstdint>

namespace parvaz {

// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // The same colour with its opacity multiplied by `opacity`.
  constexpr Color faded(double opacity) const { return {r, g, b, static_cast<float>(a * opacity)}; }
  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color rgb(int red, int green, int blue) {
  return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1};
}

// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
  return rgb(static_cast<int>(hex >> 16 & 255), static_cast<int>(hex >> 8 & 255),
             static_cast<int>(hex & 255));
}

constexpr Color mix(Color from, Color to, double share) {
  const auto channel = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);

}  // namespace parvaz
