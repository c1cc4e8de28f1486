#pragma once

#include "bake/manifest.hpp"
#include "bake/model_shading.hpp"

namespace parvaz {

// Draws the frames of a sprite that is made from a model, shaded and outlined in ink like the art
// that is drawn by hand. Several threads may draw at once.
class ModelArtist {
 public:
  explicit ModelArtist(const SpriteRecipe& sprite);

  ArtPicture draw(const ModelPose& pose) const;

 private:
  std::vector<bool> parts_shown(const ModelPose& pose, bool glass) const;  // either glass or all else
  RasterArea samples_covered(const ModelCamera& camera, const Raster& frame) const;
  std::vector<float> ink_lines(const ModelView& view) const;

  const ModelRecipe& recipe;
  double density;
  float line_width;  // in samples
  SolidModel model;
  ModelShader shader;
};

}  // namespace parvaz
