#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/raster.hpp"
#include "bake/sources.hpp"

namespace parvaz {

struct FrameRecipe {
  ArtSource source;
  std::vector<std::string> hidden;  // ids
};

struct ModelPose {
  double roll = 0, yaw = 0;         // degrees
  std::vector<std::string> hidden;  // ids

  bool operator==(const ModelPose&) const = default;
};

// The frames of a sprite as views of one model.
struct ModelRecipe {
  ArtSource source;
  ArtBox view;         // round the model's origin
  double zoom = 1;     // units per unit of the model
  double outline = 1;  // units
  std::vector<ModelPose> poses;
};

enum class MaskRule { bounds, hull, full, polygon };

// All that a manifest says about one sprite (see assets/art/README.md), with its sources loaded.
struct SpriteRecipe {
  std::string name;
  std::string group;
  FilePath manifest;
  std::string settings;  // its keys as text, defaults included: what the cache compares
  std::vector<FrameRecipe> frames;
  std::optional<ModelRecipe> model;  // in place of frames

  ArtPoint anchor{0.5, 0.5};       // the origin as a share of the size,
  std::optional<ArtPoint> origin;  // unless it is given outright
  MaskRule mask_rule = MaskRule::bounds;
  std::vector<ArtPoint> polygon;
  double density = 1;       // pixels per unit
  double battle_scale = 1;  // for contact sheets
  bool tiles_across = false, tiles_down = false;
};

// The sprites of a family's hand-written and generated manifests.
std::vector<SpriteRecipe> read_manifests(const ArtFolders& folders);

}  // namespace parvaz
