#pragma once

#include <string>

#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

// A second look at the room, shown in a port over the main view.
struct InsetView {
  bool visible = false;
  Rect area;  // in the room
  Rect port;  // in GUI units
};

// A named plane of the room. The camera shifts it for parallax; it shows its own sprite, if it has one, and
// instances may draw by its offset.
struct Layer {
  std::string name;
  double depth = 0;
  SpriteName sprite;
  Vec2 offset;
  bool repeats = false;  // side by side across the view
};

}  // namespace parvaz
