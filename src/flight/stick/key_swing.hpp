#pragma once

#include <optional>

namespace parvaz {

class Game;
class PlayerAircraft;

// Turns the four direction keys into a finger on the stick's rim. The knob swings toward the direction held:
// gently at first, so that a tap trims the aim by a few degrees, and then as fast as the aircraft can follow,
// so that it stops turning when the key is let go.
//
// The key opposite to the flight is a call to turn round. It flicks the knob across at once, which is also
// how the stick is pulled back for an Immelmann, and it takes the way over the top wherever there is room,
// since the other leads into the ground.
class KeySwing {
 public:
  // The knob's next direction; nothing while no key is held.
  std::optional<double> swing(const Game& game, double knob, const PlayerAircraft& aircraft);
  // The knob is being flicked across.
  bool turning_round() const { return flick_sense != 0; }

 private:
  double glide(double knob, double goal, double heading) const;
  double flick(double knob, double goal, double heading) const;

  std::optional<double> held_direction;
  double rate = 0;      // degrees a frame
  int flick_sense = 0;  // while turning round: 1 counterclockwise, -1 clockwise
};

}  // namespace parvaz
