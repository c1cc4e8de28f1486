#pragma once

#include "battle/player_aircraft.hpp"

namespace parvaz {

class Jet;

// Where the landing begins before `runway`: the middle of the nearest gate marker, or without one a place
// short of the runway's start and above it, within a band of heights over the runway.
Vec2 landing_gate(const Jet& jet, const Rect& runway);

// The land button and the autopilot that it starts, which flies the jet to the gate before the runway. The
// button appears on a strict test of the jet's place and attitude, and stays a while on a looser one.
class LandingAid {
 public:
  explicit LandingAid(Jet& owner) : jet(owner) {}

  // After the jet's own flight, which the autopilot overrides.
  void step();

  LandButton button() const;
  void press_button();
  bool auto_land() const { return engaged; }
  // Hands the jet back to the stick, with the aim point a little further ahead than usual.
  void cancel_auto_land();
  // The approach takes over from the autopilot.
  void end_auto_land() { engaged = false; }

 private:
  struct Approach;

  void update_button(const Approach& approach);
  void fly_to_gate(const Approach& approach);
  double wanted_climb(const Approach& approach) const;

  Jet& jet;
  bool offered = false;
  int offer_frames = 0;  // for which the loose test still suffices
  bool engaged = false;
  double course = 0;  // the autopilot's heading and speed
  double pace = 0;
};

}  // namespace parvaz
