// How much of the room the cameras show. A zoom is a multiple of the room's own view size: larger shows more.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// Widens smoothly as the aircraft at `y` climbs, the more in a tall room, but never beyond the room.
double altitude_zoom(double y, bool on_ground, Vec2 room_size, Vec2 default_view);

// The older camera's steps.
double banded_zoom(double y);

}  // namespace parvaz
