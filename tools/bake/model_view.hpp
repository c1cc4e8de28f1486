#pragma once

#include <vector>

#include "bake/model.hpp"

namespace parvaz {

// A parallel projection of a model onto a grid of samples.
struct ModelCamera {
  // Looks from the side, raised by `roll` and moved towards the nose by `yaw` (degrees).
  ModelCamera(double roll, double yaw, float samples_per_unit);

  // x and y in samples; z in model units, growing towards the viewer.
  Triple project(Triple point) const {
    return {centre_x + dot(point, right) * scale, centre_y - dot(point, up) * scale, dot(point, toward)};
  }

  Triple right, up, toward;
  float scale;
  float centre_x = 0, centre_y = 0;  // where the model's origin falls
};

// What is nearest to the viewer at one sample.
struct ModelSample {
  bool empty() const { return face < 0; }

  int face = -1;
  float depth = -1e9F;
  float second = 0, third = 0;  // the weights of the face's corners after the first
};

// A depth buffer: which face of a model shows at each sample of an area.
struct ModelView {
  explicit ModelView(RasterArea samples)
      : area(samples), nearest(static_cast<std::size_t>(samples.width) * samples.height) {}

  // Adds the faces of the parts for which `parts` is true.
  void draw(const SolidModel& model, const ModelCamera& camera, const std::vector<bool>& parts);

  // Counted from the area's corner.
  const ModelSample& at(int x, int y) const { return nearest[static_cast<std::size_t>(y) * area.width + x]; }

  RasterArea area;
  std::vector<ModelSample> nearest;
};

}  // namespace parvaz
