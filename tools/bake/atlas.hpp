#pragma once

#include <vector>

#include "bake/raster.hpp"

namespace parvaz {

// One frame on its way into an atlas, cut down to what is visible.
struct AtlasTile {
  // Keeps a transparent pixel round the picture so that its edge is filtered softly, and keeps the
  // whole length of an axis along which it repeats.
  static AtlasTile trim(const Raster& frame, bool wraps_across, bool wraps_down);

  bool operator==(const AtlasTile&) const = default;

  RasterArea kept;  // within the whole frame
  bool wraps_across = false, wraps_down = false;
  Raster raster;
};

struct AtlasPlace {
  int page = 0, x = 0, y = 0;
};

// The pages of one texture group, and where each of its tiles lies. Equal tiles share a place. Each is
// padded with its own edge, or the opposite edge if it repeats, so that neither filtering nor the
// smaller mip levels take in a neighbour.
struct PackedAtlas {
  explicit PackedAtlas(const std::vector<AtlasTile>& tiles);

  std::vector<Raster> pages;
  std::vector<AtlasPlace> places;
};

}  // namespace parvaz
