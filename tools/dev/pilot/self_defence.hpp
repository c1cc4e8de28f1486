#pragma once

#include "dev/pilot/hands.hpp"
#include "dev/pilot/survey.hpp"

namespace parvaz {

class PlayerAircraft;

// Works the lever and the flares. The lever stands at full throttle until a missile is about to arrive; then
// a manoeuvre breaks its lock, or, while the jet needs its rest from the last one, flares draw it off as the
// jet breaks away.
class SelfDefence {
 public:
  explicit SelfDefence(Hands& pilots_hands) : hands(pilots_hands) {}

  // Gives a heading while the jet must break away, whatever else it was doing.
  std::optional<double> step(const PlayerAircraft& jet, const Survey& survey);

 private:
  Hands& hands;
  int since_lever_moved = 1000;  // frames
  int since_manoeuvre = 1000;
  int since_flares = 1000;
};

}  // namespace parvaz
