#pragma once

#include "dev/pilot/hands.hpp"
#include "dev/pilot/survey.hpp"

namespace parvaz {

class PlayerAircraft;

// Works the lever and the flares. The lever stands at full throttle until a missile is about to arrive; then
// a manoeuvre breaks its lock, or, while the jet needs its rest from the last one, flares draw it off.
class SelfDefence {
 public:
  explicit SelfDefence(Hands& pilots_hands) : hands(pilots_hands) {}

  void step(const PlayerAircraft& jet, const std::optional<IncomingMissile>& missile);

 private:
  Hands& hands;
  int since_lever_moved = 1000;  // frames
  int since_manoeuvre = 1000;
  int since_flares = 1000;
};

}  // namespace parvaz
