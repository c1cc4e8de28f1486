#pragma once

#include "engine/geometry.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {

// The rise and fall of something afloat. No two keep quite the same time.
class Bobbing {
 public:
  // `pace` is in degrees of the wave a frame.
  Bobbing(Spread pace, Random& random) : phase_step(pace.draw(random)), amplitude(heights.draw(random)) {}

  // Lets a frame pass, and tells how many pixels it now is from its place of rest.
  double advance() {
    phase = wrap_degrees(phase + phase_step);
    return amplitude * sin_deg(phase);
  }

 private:
  static constexpr Spread heights{2, 4};  // pixels

  double phase = 0;
  double phase_step;
  double amplitude;
};

}  // namespace parvaz
