/*
 * Turns one pose of a model into a finished picture, working on a grid of 3 by 3 samples to a
 * pixel. `draw` sets up a camera, finds the samples that the model can reach, and fills two depth
 * buffers there: one with the opaque parts, and a copy of it with the glass added. `ink_lines`
 * compares neighbouring samples of the second buffer to place the outlines. The shader's colours
 * and the ink are then combined sample by sample, and nine samples are averaged into a pixel.
 */
#include "bake/model_drawing.hpp"

#include <algorithm>

namespace parvaz {
namespace {

constexpr int oversampling = 3;  // samples along a pixel's side

// One for each sample of a pixel, spread evenly over a quarter of a disc.
constexpr Triple scatters[oversampling * oversampling] = {{0.23F, 0.04F}, {0.19F, 0.36F}, {0.48F, 0.22F},
                                                          {0.1F, 0.62F},  {0.5F, 0.5F},   {0.78F, 0.07F},
                                                          {0.36F, 0.77F}, {0.8F, 0.45F},  {0.62F, 0.74F}};

struct InkLine {
  float width = 0;  // as a share of the outline's
  float opacity = 0;
};
constexpr InkLine silhouette{1, 1};
constexpr InkLine overlap{0.8F, 0.95F};  // where one part passes in front of another
constexpr InkLine joint{0.55F, 0.7F};    // where two parts meet
constexpr float overlap_depth = 0.03F;   // as a share of the model's radius

// Stamps a soft round dot that fades out between radius - 0.5 and radius + 0.5 samples from its
// centre: with radius 2 and opacity 1, a sample at distance 2 gets 0.5. Stamps combine by maximum,
// so the overlapping dabs along a line do not add up to something darker, and the negative values
// beyond the rim change nothing.
void dab(std::vector<float>& ink, RasterArea area, float centre_x, float centre_y, float radius,
         float opacity) {
  const int right = std::min(area.width - 1, static_cast<int>(centre_x + radius + 0.5F));
  const int bottom = std::min(area.height - 1, static_cast<int>(centre_y + radius + 0.5F));
  for (int y = std::max(0, static_cast<int>(centre_y - radius)); y <= bottom; ++y) {
    for (int x = std::max(0, static_cast<int>(centre_x - radius)); x <= right; ++x) {
      const float distance = std::sqrt((x - centre_x) * (x - centre_x) + (y - centre_y) * (y - centre_y));
      float& sample = ink[static_cast<std::size_t>(y) * area.width + x];
      sample = std::max(sample, opacity * std::min(1.F, radius + 0.5F - distance));
    }
  }
}

// Premultiplied colour, gathered from the samples of one pixel.
struct Wash {
  void cover(Triple with, float opacity) {
    color = blend(color, with, opacity);
    alpha += (1 - alpha) * opacity;
  }

  Triple color;
  float alpha = 0;
};

Texel average(Wash sum) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(value / (oversampling * oversampling), 0.F, 1.F) * 255 +
                                     0.5F);
  };
  return {byte(sum.color.x), byte(sum.color.y), byte(sum.color.z), byte(sum.alpha)};
}

}  // namespace

ModelArtist::ModelArtist(const SpriteRecipe& sprite)
    : recipe(*sprite.model),
      density(sprite.density),
      line_width(static_cast<float>(recipe.outline * density * oversampling)),
      model(recipe.source, 2 * recipe.zoom * density),
      shader(model) {}

ArtPicture ModelArtist::draw(const ModelPose& pose) const {
  ArtPicture picture = blank_picture(recipe.source.file, recipe.view, density);
  const double samples_per_unit = density * oversampling;
  ModelCamera camera(pose.roll, pose.yaw, static_cast<float>(recipe.zoom * samples_per_unit));
  // Puts the view's top left corner on sample 0: with a left of -20 and a density of 2 there are 6
  // samples to a unit, so the model's origin falls at 120.
  camera.centre_x = static_cast<float>(-recipe.view.left * samples_per_unit);
  camera.centre_y = static_cast<float>(-recipe.view.top * samples_per_unit);

  const RasterArea area = samples_covered(camera, picture.raster);
  ModelView opaque(area);
  opaque.draw(model, camera, parts_shown(pose, false));
  ModelView glazed = opaque;
  glazed.draw(model, camera, parts_shown(pose, true));
  // The ink comes from the buffer with the glass in it, so edges seen through glass get no line of
  // their own.
  const std::vector<float> ink = ink_lines(glazed);

  const auto sample = [&](int x, int y, Triple scatter) {
    Wash wash;
    const ModelSample &behind = opaque.at(x, y), &front = glazed.at(x, y);
    if (!behind.empty()) wash.cover(shader.color(behind, camera, scatter), 1);
    // Where the faces differ, `front` must be glass and cannot be empty, because `glazed` began as
    // a copy and drawing replaces a sample only by a nearer one.
    if (front.face != behind.face) {
      // Glass is solid against the sky, whatever colour that will have.
      const float opacity = model.parts[model.faces[front.face].part].material.opacity;
      wash.cover(shader.color(front, camera, scatter), behind.empty() ? 1 : opacity);
    }
    wash.cover(navy_ink, ink[static_cast<std::size_t>(y) * area.width + x]);
    return wash;
  };
  for (int y = 0; y < area.height; y += oversampling) {
    for (int x = 0; x < area.width; x += oversampling) {
      Wash sum;
      for (int i = 0; i < oversampling * oversampling; ++i) {
        const Wash wash = sample(x + i % oversampling, y + i / oversampling, scatters[i]);
        sum = {sum.color + wash.color, sum.alpha + wash.alpha};
      }
      picture.raster.at((area.x + x) / oversampling, (area.y + y) / oversampling) = average(sum);
    }
  }
  return picture;
}

// Splits the parts that the pose does not hide between two calls, one for each value of `glass`. A
// hidden id that no part has throws, rather than quietly hiding nothing.
std::vector<bool> ModelArtist::parts_shown(const ModelPose& pose, bool glass) const {
  for (const std::string& id : pose.hidden) {
    if (std::ranges::count(model.parts, id, &ModelPart::id) == 0) {
      throw BakeError(recipe.source.file, "no part has the id " + id);
    }
  }
  std::vector<bool> shown;
  for (const ModelPart& part : model.parts) {
    shown.push_back(std::ranges::count(pose.hidden, part.id) == 0 && (part.material.opacity < 1) == glass);
  }
  return shown;
}

// The whole pixels of the frame that the model and its outline reach.
RasterArea ModelArtist::samples_covered(const ModelCamera& camera, const Raster& frame) const {
  std::vector<Triple> places;
  for (const Triple point : model.points) places.push_back(camera.project(point));
  const auto across = std::ranges::minmax(places, {}, &Triple::x),
             down = std::ranges::minmax(places, {}, &Triple::y);
  // Tests the points of the whole model, hidden parts included, but not the outline around them.
  if (across.min.x < 0 || down.min.y < 0 || across.max.x > frame.width * oversampling ||
      down.max.y > frame.height * oversampling) {
    throw BakeError(recipe.source.file, "reaches outside its view");
  }
  // The extra pixel makes up for the rounding down in `snapped`: a right end at 100 with a line of
  // 9 gives 112, which snaps to 111 and still lies past 109. Edges must be multiples of 3, since
  // `draw` gathers whole pixels.
  const float margin = line_width + oversampling;
  const auto snapped = [](float place, int pixels) {
    return std::clamp(static_cast<int>(place / oversampling), 0, pixels) * oversampling;
  };
  const int left = snapped(across.min.x - margin, frame.width),
            top = snapped(down.min.y - margin, frame.height);
  return {left, top, snapped(across.max.x + margin, frame.width) - left,
          snapped(down.max.y + margin, frame.height) - top};
}

// How much ink lies on each sample of the view.
std::vector<float> ModelArtist::ink_lines(const ModelView& view) const {
  const auto line_between = [&](const ModelSample& a, const ModelSample& b) -> InkLine {
    // Also catches two empty samples, whose faces are both -1. Past the next check both faces are
    // valid indices.
    if (a.face == b.face) return {};
    if (a.empty() || b.empty()) return silhouette;
    const ModelPart &one = model.parts[model.faces[a.face].part],
                    &other = model.parts[model.faces[b.face].part];
    if (&one == &other) return {};
    // A line swells from a joint, or from nothing, as the parts draw apart.
    const InkLine meeting = one.seam == other.seam ? InkLine{} : joint;
    // With a radius of 10, a depth gap of 0.12 or less gives 0 and one of 0.42 or more gives 1. A
    // gap of 0.27 gives 0.5, so a line that swells from a joint is then 0.675 wide and 0.825
    // opaque.
    const float apart =
        std::clamp(std::abs(a.depth - b.depth) / (overlap_depth * model.radius) - 0.4F, 0.F, 1.F);
    return {std::lerp(meeting.width, overlap.width, apart),
            std::lerp(meeting.opacity, overlap.opacity, apart)};
  };
  std::vector<float> ink(view.nearest.size());
  for (int y = 0; y + 1 < view.area.height; ++y) {
    for (int x = 0; x + 1 < view.area.width; ++x) {
      for (const auto& [across, down] : {std::pair(1, 0), std::pair(0, 1)}) {
        const InkLine line = line_between(view.at(x, y), view.at(x + across, y + down));
        if (line.opacity > 0) {
          dab(ink, view.area, x + across / 2.F, y + down / 2.F, line.width * line_width / 2, line.opacity);
        }
      }
    }
  }
  return ink;
}

}  // namespace parvaz
