#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"

namespace parvaz {

struct PixelSize {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Pixels in memory: four bytes each (red, green, blue, alpha), top row first.
struct Image {
  static constexpr int channels = 4;

  Image() = default;
  explicit Image(PixelSize size);

  std::uint8_t* pixel(int x, int y) { return &bytes[offset(x, y)]; }
  const std::uint8_t* pixel(int x, int y) const { return &bytes[offset(x, y)]; }
  Color color_at(int x, int y) const;

  void premultiply();
  // Half as wide and high: the next mip level.
  Image halved() const;
  bool save_png(const std::string& file) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

 private:
  std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
};

// Reads a PNG or JPEG file; nothing when it is neither, is damaged, or is over 4096 pixels on a side.
std::optional<Image> load_image(const std::string& file);

}  // namespace parvaz
