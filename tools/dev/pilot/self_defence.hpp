#pragma once

#include <array>

#include "dev/pilot/hands.hpp"
#include "dev/pilot/survey.hpp"

namespace parvaz {

class PlayerAircraft;

// Works the lever and the flares. The lever stands at full throttle until a missile is about to arrive; then
// a kulbit breaks its lock; while the jet needs its rest from the last one, flares draw it off where the jet
// keeps clear of them, or a turn makes it pass.
class SelfDefence {
 public:
  explicit SelfDefence(Hands& pilots_hands) : hands(pilots_hands) {}

  // Gives a heading while the jet must break away, whatever else it was doing.
  std::optional<double> step(const PlayerAircraft& jet, const Survey& survey);

 private:
  // The lever up to the top, more slowly than would make a surge that starts a manoeuvre; but at once after a
  // slam.
  void raise_lever();

  Hands& hands;
  std::array<int, 30> lever_seen{};  // its last positions, a frame each: as long as the jet watches them
  std::size_t lever_frames = 0;
  int since_lever_moved = 1000;  // frames
  int since_manoeuvre = 1000;
  int since_flares = 1000;
  bool stick_held_up = false;  // for a kulbit
};

}  // namespace parvaz
