#pragma once

#include "battle/player_aircraft.hpp"

namespace parvaz {

class Jet;

inline constexpr double land_spd = 7;  // px a frame on the way in

// From the jet's origin down to its lowest point, as it lies now.
double height_over_wheels(const Jet& jet);

// The jet between the runway and the air: the take-off roll westward, the guided approach and the roll-out
// eastward, and the service at the stop, which also decides the battle. Once begun, each runs to its end,
// even while play is frozen.
class RunwayPhases {
 public:
  explicit RunwayPhases(Jet& owner) : jet(owner) {}

  FlightPhase phase() const { return up_t; }
  void step();

  // Stands it facing west, repaired.
  void park();
  void begin_take_off();
  void lift_off();

  // Touching the gate begins a landing when the jet flies level and eastward.
  void pass_gate();
  void begin_landing();
  // Every frame of contact with a runway.
  void touch_runway();

 private:
  void roll_for_take_off();
  double wanted_climb() const;
  void fly_approach();
  void roll_out();
  void stop();
  void hand_over_to_helicopter();
  void decide_battle();

  Jet& jet;
  FlightPhase up_t = FlightPhase::free;
  double sped = 0;  // px a frame during a phase
  Rect strip;       // the runway being landed on
  Vec2 touchdown;   // for the jet's origin
  int approach_frames = 0;
  bool chute_out = false;
};

}  // namespace parvaz
