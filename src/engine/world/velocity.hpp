#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// One velocity in pixels a frame, seen both as heading and speed and as horizontal and vertical speed.
// Writing one view updates the other. The heading survives speed 0, and the speed may be negative.
class Velocity {
 public:
  double speed() const { return magnitude; }
  double heading() const { return direction; }
  double speed_x() const { return components.x; }
  double speed_y() const { return components.y; }
  Vec2 velocity() const { return components; }

  void set_speed(double speed) { set_motion(direction, speed); }
  void set_heading(double heading) { set_motion(heading, magnitude); }
  void set_speed_x(double x) { set_velocity({x, components.y}); }
  void set_speed_y(double y) { set_velocity({components.x, y}); }

  void set_motion(double heading, double speed) {
    direction = wrap_degrees(heading);
    magnitude = speed;
    components = polar(magnitude, direction);
  }

  void set_velocity(Vec2 velocity) {
    components = velocity;
    magnitude = length(velocity);
    if (magnitude != 0) direction = heading_to({}, velocity);
  }

 private:
  Vec2 components;
  double magnitude = 0;
  double direction = 0;
};

}  // namespace parvaz
