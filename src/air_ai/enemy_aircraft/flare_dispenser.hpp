#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// A member that holds an aircraft's flares and runs their cycle. Mostly it rests and regains one; now and
// then the aircraft rocks its wings, and may let one go.
class FlareDispenser {
 public:
  static constexpr int capacity = 5;

  explicit FlareDispenser(Instance& owner);

  void pass(int frames);
  // Call it only while there are flares.
  void drop();

  int flar = capacity;  // flares left

 private:
  void end_phase();

  Instance& aircraft;
  bool active;  // the phase
  int frames_left;
};

}  // namespace parvaz
