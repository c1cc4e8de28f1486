/*
 * Turns an aircraft's height in the room into a camera zoom in three separate ways: a smooth curve
 * fitted to the room, fixed steps, and straight lines through a table of points. Here y grows
 * downwards, so a small y is a high altitude.
 */
#include "flight/camera/zoom.hpp"

namespace parvaz {
namespace {

// The view's height, in px, at an altitude from 0 (the room's bottom) to 1 (its top).
double view_height_at(double altitude) {
  constexpr double low = 780;
  constexpr double middle = 1150;
  constexpr double high = 1400;
  if (altitude < 0.5) return mix(low, middle, smoothstep(clamp01((altitude - 0.08) / 0.42)));
  return mix(middle, high, smoothstep(clamp01((altitude - 0.5) / 0.25)));
}

}  // namespace

double altitude_zoom(double y, bool on_ground, Vec2 room_size, Vec2 default_view) {
  constexpr double usual_room_height = 1300;
  constexpr double ground_factor = 0.85;
  constexpr double closest = 0.5;
  // Rooms up to 1300 high keep a factor of 1; one 1950 high gets 1 + 0.5 * 0.8 = 1.4.
  const double room_factor = std::clamp(1 + (room_size.y / usual_room_height - 1) * 0.8, 1.0, 1.7);
  const double height =
      view_height_at(1 - clamp01(y / room_size.y)) * room_factor * (on_ground ? ground_factor : 1);
  const double widest = 0.95 * std::min(room_size.x / default_view.x, room_size.y / default_view.y);
  // The room's limit comes last, so in a small room it overrides `closest`.
  return std::min(std::max(height / default_view.y, closest), widest);
}

double banded_zoom(double y) {
  struct Band {
    double above_y;
    double zoom;
  };
  constexpr Band bands[]{{260, 3}, {1200, 2}, {1500, 1.8}, {1600, 1.4}, {1800, 1}};
  for (const Band& band : bands) {
    if (y < band.above_y) return band.zoom;
  }
  return 0.8;
}

double zoom_from_height(double y, std::span<const ZoomPoint> points) {
  if (points.empty()) return 1;
  if (y <= points.front().y) return points.front().zoom;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const ZoomPoint &from = points[i - 1], &to = points[i];
    // Here y is at least from.y, so two points at one height are passed over, not divided by zero.
    if (y < to.y) return mix(from.zoom, to.zoom, (y - from.y) / (to.y - from.y));
  }
  return points.back().zoom;
}

}  // namespace parvaz
