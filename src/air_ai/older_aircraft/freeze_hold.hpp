#pragma once

#include <optional>

#include "engine/world/instance.hpp"

namespace parvaz {

// A member that stops an aircraft where it hangs while play is frozen, and lets it fly on as it was when
// play goes on. Ask it first in every step and timer of the aircraft.
class FreezeHold {
 public:
  explicit FreezeHold(Instance& owner) : aircraft(owner) {}

  // Whether play is frozen.
  bool frozen();
  // The same, and if so `timer` tries again in the next frame.
  bool frozen(Timer& timer);

 private:
  struct Motion {
    Vec2 velocity;
    double gravity = 0;
  };

  Instance& aircraft;
  std::optional<Motion> held;  // as it was when play froze
};

}  // namespace parvaz
