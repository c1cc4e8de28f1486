#pragma once

#include "bake/model_view.hpp"

namespace parvaz {

// The colour of outlines, and what shadows tend to.
constexpr Triple navy_ink{0x1C / 255.F, 0x25 / 255.F, 0x35 / 255.F};

// Colours a model's surface as an illustrator would: paint under a ramp of light from above, a soft
// shadow beneath whatever overhangs, a highlight, and the far side darker. The light turns with the
// model, so that a picture of it upside down is the mirror image of one the right way up.
class ModelShader {
 public:
  explicit ModelShader(const SolidModel& solid);

  // `scatter`, a level direction no longer than 1, should differ among the samples of a pixel: between them
  // they then soften the shadows.
  Triple color(const ModelSample& sample, const ModelCamera& camera, Triple scatter) const;

 private:
  Triple painted(const ModelPart& part, Triple point, Triple normal) const;
  float shadow(Triple point, Triple normal, Triple scatter) const;

  const SolidModel& model;
  ModelCamera sky;
  ModelView from_sky;
};

}  // namespace parvaz
