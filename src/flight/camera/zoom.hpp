// How much of the room the cameras show. A zoom is a multiple of the room's own view size: larger shows more.
#pragma once

#include <span>

#include "engine/geometry.hpp"

namespace parvaz {

// Widens smoothly as the aircraft at `y` climbs, the more in a tall room, but never beyond the room.
double altitude_zoom(double y, bool on_ground, Vec2 room_size, Vec2 default_view);

// The older camera's steps.
double banded_zoom(double y);

struct ZoomPoint {
  double y;
  double zoom;
};

inline constexpr ZoomPoint pts_airplane_default[]{{0, 2}, {260, 1.8}, {622, 1.5}, {1200, 1}, {1800, 1}};
inline constexpr ZoomPoint pts_airplane_manage[]{{0, 2.7},   {324, 2.6},  {622, 2},
                                                 {900, 1.6}, {1600, 1.1}, {2400, 1.1}};

// Along straight lines through `points`, which ascend in y, and level beyond their ends; 1 without any.
double zoom_from_height(double y, std::span<const ZoomPoint> points);

}  // namespace parvaz
