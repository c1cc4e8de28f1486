// How missiles of either side steer.
#pragma once

#include <algorithm>

#include "core/angles.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// Turns the motion and the drawing toward a heading by at most `max_turn` degrees.
inline void steer_to_heading(Instance& missile, double heading, double max_turn) {
  missile.set_heading(angle_rotate(missile.heading(), heading, max_turn));
  missile.angle = missile.heading();
}

inline void steer_toward(Instance& missile, Vec2 aim, double max_turn) {
  steer_to_heading(missile, heading_to(missile.position, aim), max_turn);
}

inline void accelerate(Instance& missile, double acceleration, double top_speed) {
  missile.set_speed(std::min(missile.speed() + acceleration, top_speed));
}

// A chase under a speed cap that rises as the motor burns. Each missile keeps its own copy. Speeds are pixels
// a frame, and the rates are for one frame.
struct Pursuit {
  double turn = 0;  // degrees
  double cap_growth = 0;
  double cap_limit = 0;  // the last growth may carry the cap a little past it
  double acceleration = 0;
  double cap = 5;

  void step(Instance& missile, Vec2 aim) {
    steer_toward(missile, aim, turn);
    if (cap < cap_limit) cap += cap_growth;
    accelerate(missile, acceleration, cap);
  }
};

}  // namespace parvaz
