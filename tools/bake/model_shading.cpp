/*
 * Works out the colour of one visible point on a model. The constructor draws the opaque parts
 * once into a depth buffer seen from straight above, where `shadow` later looks up what lies over
 * a point. `color` interpolates the point and its normal within the face, lays the ramp's light
 * over the painted colour, adds the highlight, and last blends towards ink for the shadow and the
 * far side.
 */
#include "bake/model_shading.hpp"

#include <algorithm>

namespace parvaz {
namespace {

constexpr int sky_samples = 1024;  // along a side of the view from above

// Lengths are shares of the model's radius.
constexpr float shadow_reach = 0.024F;
constexpr float far_side_depth = 0.2F;

constexpr float shadow_darkness = 0.5F;
constexpr float far_side_darkness = 0.34F;

float saturated(float value) {
  return std::clamp(value, 0.F, 1.F);
}

// The ramp needs at least two stops. The factor 0.9999 keeps `stop + 1` inside it: a share of 1 on
// three stops gives place 1.9998, so stops 1 and 2 are blended.
Triple along(const std::vector<Triple>& ramp, float share) {
  const float place = saturated(share) * 0.9999F * (ramp.size() - 1);
  const auto stop = static_cast<std::size_t>(place);
  return blend(ramp[stop], ramp[stop + 1], place - stop);
}

// Darkens under light below one half and brightens above it.
Triple hard_light(Triple base, Triple light) {
  const auto channel = [](float own, float lit) {
    return lit < 0.5F ? 2 * own * lit : 1 - 2 * (1 - own) * (1 - lit);
  };
  return {channel(base.x, light.x), channel(base.y, light.y), channel(base.z, light.z)};
}

}  // namespace

ModelShader::ModelShader(const SolidModel& solid)
    : model(solid),
      sky(90, 0, sky_samples / (2.2F * solid.radius)),
      from_sky({0, 0, sky_samples, sky_samples}) {
  // The camera must be centred before the draw below. Two radii take up about 931 of the 1024
  // samples; the rest is room for the taps in `shadow`, which reach past the surface and are
  // looked up without a bounds check.
  sky.centre_x = sky.centre_y = sky_samples / 2.F;
  std::vector<bool> opaque;
  for (const ModelPart& part : model.parts) opaque.push_back(part.material.opacity == 1);
  from_sky.draw(model, sky, opaque);
}

Triple ModelShader::color(const ModelSample& sample, const ModelCamera& camera, Triple scatter) const {
  const ModelFace& face = model.faces[sample.face];
  const auto [a, b, c] = face.corners;
  const auto between = [&, a = a, b = b, c = c](const std::vector<Triple>& values) {
    return values[a] + (values[b] - values[a]) * sample.second + (values[c] - values[a]) * sample.third;
  };
  const Triple point = between(model.points);
  const Triple facing = cross(model.points[b] - model.points[a], model.points[c] - model.points[a]);
  // A face turned away from the camera has its normal flipped, so that the side in view is the one
  // that gets lit.
  const Triple normal = unit(between(model.normals)) * (dot(facing, camera.toward) < 0 ? -1 : 1);

  const ModelPart& part = model.parts[face.part];
  const Triple light = unit(Triple{0.18F, 0.42F * camera.toward.y, 1});
  Triple result =
      hard_light(painted(part, point, normal), along(part.material.ramp, 0.5F + dot(normal, light) / 2));

  const float shade = shadow(point, normal, scatter);
  float highlight = saturated(dot(normal, unit(light + camera.toward * 0.75F)));
  // Five squarings raise the highlight to the 32nd power: 0.98 becomes about 0.52, but 0.9 only
  // about 0.03.
  for (int squarings = 0; squarings < 5; ++squarings) highlight *= highlight;
  result = blend(result, {1, 1, 1}, saturated(highlight * part.material.gloss * (1 - shade)));

  const float far_side = saturated(-point.y * camera.toward.y / (far_side_depth * model.radius));
  return blend(blend(result, navy_ink, shade * shadow_darkness), navy_ink, far_side * far_side_darkness);
}

Triple ModelShader::painted(const ModelPart& part, Triple point, Triple normal) const {
  Triple result = part.material.color;
  for (const int index : part.paints) {
    const auto& [picture, density, from_above] = model.paints[index];
    // Rounds down instead of truncating, so that -0.3 becomes -1 and is rejected below, not taken
    // for column 0.
    const int x = static_cast<int>(std::floor((point.x - picture.box.left) * density));
    const int y = static_cast<int>(
        std::floor(((from_above ? std::abs(point.y) : -point.z) - picture.box.top) * density));
    if (x < 0 || y < 0 || x >= picture.raster.width || y >= picture.raster.height) continue;
    const Texel texel = picture.raster.at(x, y);
    // Paint sprayed from above thins out on the flanks and does not reach the underside.
    const float cover = (from_above ? saturated(0.8F + 4 * normal.z) : 1) / 255;
    result = result * (1 - texel.alpha * cover) +
             Triple{1.F * texel.red, 1.F * texel.green, 1.F * texel.blue} * cover;
  }
  return result;
}

// How much of the sky is hidden a little way off the surface. Undersides are left to the ramp.
float ModelShader::shadow(Triple point, Triple normal, Triple scatter) const {
  const float reach = shadow_reach * model.radius;
  // Starts one reach off the surface, so that a flat surface does not shade itself. A tap with
  // something half a reach above this centre counts 0.5; an empty sample lies at depth -1e9 and
  // counts nothing.
  const Triple centre = sky.project(point + normal * reach);
  const Triple across{-scatter.y, scatter.x, 0};
  float hidden = 0;
  for (const Triple tap : {scatter, scatter * -1, across, across * -1}) {
    const Triple place = centre + tap * (reach * sky.scale);
    hidden += saturated((from_sky.at(static_cast<int>(place.x), static_cast<int>(place.y)).depth - centre.z) /
                        reach);
  }
  return hidden / 4 * saturated(1.3F + normal.z);
}

}  // namespace parvaz
