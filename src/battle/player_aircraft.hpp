#pragma once

#include "battle/health.hpp"
#include "core/angles.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `up_t`: where the aircraft is between take-off and landing.
enum class FlightPhase {
  free = 0,  // parked, or flying in a battle that began in the air
  take_off_roll = 1,
  airborne = 2,  // after a take-off or a continue
  approach = 3,
  roll_out = 4,
};

enum class LandButton { hidden, land, cancel };

// What the player flies, jet or helicopter, as the controls, the displays, the enemy and the mission see it.
// It faces left while its vertical scale is negative.
class PlayerAircraft : public Instance, public Health, public TeamMember {
 public:
  explicit PlayerAircraft(const Spawn& spawn) : Instance(spawn), TeamMember{Team::blue} {}

  bool faces_left() const { return scale.y < 0; }
  // The side to which its munitions fly.
  bool heads_left() const { return points_left(heading()); }

  virtual FlightPhase up_t() const = 0;

  // ---- The controls ----

  // How far the stick may turn it in a frame, in degrees; 0 while it flies itself.
  virtual double turn_rate() const = 0;
  // Points the motion and the drawing along `new_heading`, and faces that way.
  virtual void steer_to(double new_heading) = 0;
  virtual void begin_take_off() {}
  // The factor on its speed that the turbo asks for; 1 for none.
  virtual void set_turbo_target(double) {}
  // The factor that it has reached.
  virtual double turbo_mult() const { return 1; }
  virtual void on_turbo_start() {}
  // Sets the pitch of its engine's sound, which holds until its own attitude changes it.
  virtual void retune_engine(double) {}
  virtual LandButton land_button() const { return LandButton::hidden; }
  virtual void press_land_button() {}

  // ---- The enemy ----

  // While it evades, homing missiles within `evade_range` pixels lose their lock.
  virtual bool evade_on() const { return false; }
  virtual double evade_range() const { return 0; }

  // ---- The mission ----

  // Makes a newly created aircraft fly at once, as after a continue.
  virtual void resume_in_flight() = 0;
};

// Null while there is none in play.
PlayerAircraft* player_jet(World& world);
// The helicopter while that is flown, else the jet.
PlayerAircraft* player_aircraft(Game& game);

// The second base of a homing missile that a manoeuvre can shake off.
class Evadable {
 public:
  // Does nothing once it is fooled.
  virtual void evade_lose_lock() = 0;

  bool fooled = false;

 protected:
  ~Evadable() = default;
};

}  // namespace parvaz
