/*
 * Converts between GUI points and map points through one pose, a zoom and the offset of the map's
 * corner. Drags and zooms change the pose at once, while `glide_to` only sets a target that
 * `coast` approaches frame by frame; a glide takes precedence over a fling. Panning and zooming
 * may leave the offset out of range, and `keep_in_bounds` pulls it back.
 */
#include "campaign/map/map_camera.hpp"

#include "campaign/map/cell_map.hpp"
#include "campaign/map/map_layout.hpp"

namespace parvaz {
namespace {

constexpr double opening_zoom = 0.6;   // of the focus zoom
constexpr double glide_share = 0.16;   // of the remaining way, each frame
constexpr double fling_keeps = 0.92;   // of its speed, each frame
constexpr double slowest_fling = 0.2;  // units a frame

// Without the cut-off the speed would shrink for ever and `moving` would stay true: 0.21 becomes
// 0.193, which counts as 0.
double slowed(double speed) {
  return std::abs(speed * fling_keeps) < slowest_fling ? 0 : speed * fling_keeps;
}

}  // namespace

// `pose` is declared after `map_size` and `gui`, so `focus_zoom` can already read both here.
MapCamera::MapCamera(Vec2 size_of_map, Vec2 gui_size, Vec2 map_point)
    : map_size(size_of_map), gui(gui_size), pose(focused_on(map_point, opening_zoom * focus_zoom())) {}

double MapCamera::min_zoom() const {
  return std::max(gui.x / map_size.x, gui.y / map_size.y);
}

double MapCamera::focus_zoom() const {
  return std::max(0.55 * gui.y / map_row_height, min_zoom());
}

void MapCamera::glide_to(Vec2 map_point) {
  glide = focused_on(map_point, std::max(pose.zoom, focus_zoom()));
  velocity = {};
}

void MapCamera::halt() {
  glide.reset();
  velocity = {};
}

void MapCamera::zoom_at(Vec2 point, double factor) {
  // Read before the zoom changes. The offset then follows from the clamped zoom, so the point
  // holds at the limits too.
  const Vec2 pinned = to_map(point);
  pose.zoom = allowed(pose.zoom * factor);
  pose.offset = point - pinned * pose.zoom;
  glide.reset();
}

void MapCamera::drag(Vec2 movement) {
  pan(movement);
  velocity = mix(velocity, movement, 0.5);
}

void MapCamera::centre_on(Vec2 map_point) {
  halt();
  pose.offset = gui / 2 - map_point * pose.zoom;
}

void MapCamera::coast() {
  if (!glide) {
    pan(velocity);
    velocity = {slowed(velocity.x), slowed(velocity.y)};
    return;
  }
  pose = {mix(pose.zoom, glide->zoom, glide_share), mix(pose.offset, glide->offset, glide_share)};
  const Vec2 rest = glide->offset - pose.offset;
  // Each step covers a share of the way and would never quite arrive, so the last bit is jumped.
  if (std::abs(glide->zoom - pose.zoom) < 0.002 && std::abs(rest.x) < 0.5 && std::abs(rest.y) < 0.5) {
    pose = *glide;
    glide.reset();
  }
}

void MapCamera::keep_in_bounds(Vec2 gui_size) {
  gui = gui_size;
  pose = bounded(pose);
  if (glide) glide = bounded(*glide);
}

MapCamera::Pose MapCamera::bounded(Pose wanted) const {
  const double scale = allowed(wanted.zoom);
  const Vec2 furthest = gui - map_size * scale;
  // A map 4000 wide at zoom 0.6 on a 1920 wide screen may lie from -480 to 0. The `min` keeps the
  // bounds of `clamp` in order if rounding makes `furthest` slightly positive.
  return {scale,
          {std::clamp(wanted.offset.x, std::min(0.0, furthest.x), 0.0),
           std::clamp(wanted.offset.y, std::min(0.0, furthest.y), 0.0)}};
}

MapCamera::Pose MapCamera::focused_on(Vec2 map_point, double wanted_zoom) const {
  const double scale = allowed(wanted_zoom);
  return bounded({scale, MapLayout{gui}.focus() - map_point * scale});
}

}  // namespace parvaz
