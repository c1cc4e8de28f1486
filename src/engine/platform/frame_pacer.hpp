#pragma once

#include <algorithm>

#include "engine/clock.hpp"

namespace parvaz {

// Turns real time into whole steps, sixty to the second however often it is asked.
class FramePacer {
 public:
  // A longer gap is a stall (a suspended laptop, a dragged window), and is not made up for.
  static constexpr double longest_gap_seconds = 0.25;

  int steps_for(double elapsed_seconds) {
    owed += std::min(elapsed_seconds, longest_gap_seconds) * frames_per_second;
    const int steps = static_cast<int>(owed);
    owed -= steps;
    return steps;
  }

  double seconds_to_next_step() const { return (1 - owed) * seconds_per_frame; }

 private:
  double owed = 1;  // steps; the first one is due at once
};

}  // namespace parvaz
