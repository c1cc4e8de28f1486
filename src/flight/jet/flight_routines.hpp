// Plain routines for an aircraft that flies without the jet's own machinery.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Instance;

// Turns toward `point` by at most `max_turn` degrees, and goes `blend` of the way to `target_speed`.
void airplane_move_towards(Instance& aircraft, Vec2 point, double target_speed, double max_turn,
                           double blend);

// For a jet's flight sprite: loops the turn or the idle frames, or shows the gear while a `charkh_air`
// exists.
void airplane_update_animation(Instance& aircraft, bool turning);

// A speed from the device's tilt about its y axis. Beyond the dead zone its sign is inverted, unless the
// display is held the other way up.
double scr_get_tilt_speed(double tilt, bool display_reversed, double scale, double speed_factor,
                          double dead_zone);

}  // namespace parvaz
