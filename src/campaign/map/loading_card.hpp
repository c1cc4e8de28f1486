#pragma once

#include "campaign/map/map_layout.hpp"
#include "core/level_catalog.hpp"
#include "core/text/label.hpp"

namespace parvaz {

class Canvas;

// Covers the map from the start button until the level's room opens.
class LoadingCard {
 public:
  static constexpr int loading_min = 21;  // frames that it shows at least; its bar fills in that time

  explicit LoadingCard(const LevelCatalogEntry& level);

  void draw(Canvas& canvas, const MapLayout& layout) const;

  int loading_t = 0;  // frames since it came up

 private:
  Label number;
  Label title;
};

}  // namespace parvaz
