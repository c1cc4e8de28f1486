/*
 * Steers an aircraft, loops its sprite frames and turns device tilt into a speed, keeping nothing
 * between calls but what it writes to the aircraft.
 */
#include "flight/jet/flight_routines.hpp"

#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

void airplane_move_towards(Instance& aircraft, Vec2 point, double target_speed, double max_turn,
                           double blend) {
  aircraft.set_motion(angle_rotate(aircraft.heading(), heading_to(aircraft.position, point), max_turn),
                      mix(aircraft.speed(), target_speed, blend));
}

void airplane_update_animation(Instance& aircraft, bool turning) {
  if (aircraft.world.exists(Kind::charkh_air)) {
    aircraft.frame = aircraft.animation_speed = 0;
    return;
  }
  const double first = turning ? 1 : 20;
  const double last = turning ? 19 : 39;
  aircraft.animation_speed = 1;
  // Passing the end of the range or changing `turning` restarts it: idle frame 25 becomes 1 when a
  // turn begins.
  if (aircraft.frame < first || aircraft.frame > last) aircraft.frame = first;
}

double scr_get_tilt_speed(double tilt, bool display_reversed, double scale, double speed_factor,
                          double dead_zone) {
  const double gain = scale * speed_factor;
  const double speed = tilt * gain;
  // Both sides carry the gain, so a positive one leaves the dead zone in units of tilt.
  return std::abs(speed) > dead_zone * gain && !display_reversed ? -speed : speed;
}

}  // namespace parvaz
