#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Jet;

// The tank `sokht`, and the ever steeper glide that follows when it is empty. The two kinds of use add up.
class JetFuel {
 public:
  explicit JetFuel(Jet& owner) : jet(owner) {}

  // Also ends a glide.
  void fill();
  bool exhausted() const { return fuel_dead; }

  // Only in a battle that began in the air.
  void burn_by_time();
  void burn_by_frame();

  // Takes the place of powered flight.
  void glide();
  // After the motion: however the stick is held, a gliding jet neither gains speed nor keeps its height.
  void limit_glide();

 private:
  bool is_metered() const;
  void burn(double percent);
  double ramp() const;
  double glide_speed() const;

  Jet& jet;
  bool fuel_dead = false;
  int glide_frames = 0;
  bool glides_east = true;
  Vec2 last_position;
};

}  // namespace parvaz
