#pragma once

#include <cstdint>
#include <vector>

#include "bake/files.hpp"

namespace parvaz {

// A place in a source's own coordinates, y down.
struct ArtPoint {
  double x = 0, y = 0;
};

// The part of a source's plane that makes the sprite: an SVG's view box.
struct ArtBox {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ArtBox&) const = default;
};

struct RasterArea {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const RasterArea&) const = default;
};

// One pixel, its colour premultiplied by its alpha.
struct Texel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const Texel&) const = default;
};

// A picture in memory, transparent until drawn on.
struct Raster {
  Raster() = default;
  Raster(int columns, int rows)
      : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows) {}

  Texel& at(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
  Texel at(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Raster&) const = default;

  // The smallest area that holds everything visible; empty when nothing is.
  RasterArea visible_area() const;
  Raster cropped(RasterArea area) const;

  // Cairo keeps blue where we keep red: this converts either way.
  void swap_red_and_blue();

  int width = 0, height = 0;
  std::vector<Texel> texels;
};

// Keeps the channels as they are: premultiplied.
void write_raster(const FilePath& png, const Raster& raster);

}  // namespace parvaz
