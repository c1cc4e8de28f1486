/*
 * Projects a model's faces onto a grid of samples and keeps the nearest face at each one. The
 * camera's constructor turns two angles into three perpendicular axes; `draw` places the corners
 * with them and passes each chosen face to `draw_face`. A buffer is not cleared between draws, so
 * later faces compete with the depths already there.
 */
#include "bake/model_view.hpp"

#include <algorithm>
#include <numbers>

namespace parvaz {
namespace {

void draw_face(ModelView& view, int face, Triple a, Triple b, Triple c) {
  const Triple ab = b - a, ac = c - a;
  // Twice the signed area of the projected face. Dividing by it cancels its sign, so either
  // winding is drawn; a face seen edge-on is dropped before the division.
  const float span = ab.x * ac.y - ab.y * ac.x;
  if (std::abs(span) < 1e-6F) return;
  const auto [low_x, high_x] = std::minmax({a.x, b.x, c.x});
  const auto [low_y, high_y] = std::minmax({a.y, b.y, c.y});
  const int left = std::max(0, static_cast<int>(std::ceil(low_x)));
  const int right = std::min(view.area.width - 1, static_cast<int>(high_x));
  const int bottom = std::min(view.area.height - 1, static_cast<int>(high_y));
  constexpr float overlap = 1e-4F;  // leaves no crack between neighbours
  const float per_span = 1 / span;
  for (int y = std::max(0, static_cast<int>(std::ceil(low_y))); y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // For corners (0,0), (4,0) and (0,4) the span is 16, and the sample at (1,1) gets 0.25 for
      // both weights, leaving 0.5 for the first corner.
      const float second = ((x - a.x) * ac.y - (y - a.y) * ac.x) * per_span;
      const float third = ((y - a.y) * ab.x - (x - a.x) * ab.y) * per_span;
      if (second < -overlap || third < -overlap || second + third > 1 + overlap) continue;
      const float depth = a.z + second * ab.z + third * ac.z;
      ModelSample& sample = view.nearest[static_cast<std::size_t>(y) * view.area.width + x];
      // On equal depths the face drawn first stays.
      if (depth > sample.depth) sample = {face, depth, second, third};
    }
  }
}

}  // namespace

ModelCamera::ModelCamera(double roll, double yaw, float samples_per_unit) : scale(samples_per_unit) {
  const auto radians = [](double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180); };
  const Triple level{std::sin(radians(yaw)), std::cos(radians(yaw)), 0}, zenith{0, 0, 1};
  right = {level.y, -level.x, 0};
  toward = level * std::cos(radians(roll)) + zenith * std::sin(radians(roll));
  up = zenith * std::cos(radians(roll)) - level * std::sin(radians(roll));
}

void ModelView::draw(const SolidModel& model, const ModelCamera& camera, const std::vector<bool>& parts) {
  // Samples are taken at their centres, half a sample in from the area's corner. The zero keeps
  // depths unchanged.
  const Triple first_sample{area.x + 0.5F, area.y + 0.5F, 0};
  const auto place = [&](int point) { return camera.project(model.points[point]) - first_sample; };
  for (int face = 0; face < std::ssize(model.faces); ++face) {
    const auto& [corners, part] = model.faces[face];
    if (parts[part]) draw_face(*this, face, place(corners[0]), place(corners[1]), place(corners[2]));
  }
}

}  // namespace parvaz
