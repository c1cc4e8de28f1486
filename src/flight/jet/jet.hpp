#pragma once

#include <optional>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "flight/jet/jet_animation.hpp"
#include "flight/jet/jet_damage.hpp"
#include "flight/jet/jet_fuel.hpp"
#include "flight/jet/jet_sounds.hpp"
#include "flight/jet/landing_aid.hpp"
#include "flight/jet/manoeuvres.hpp"
#include "flight/jet/runway_phases.hpp"

namespace parvaz {

// Stick, aim point, jet, helicopter, cockpit, camera: each reads what the one before it wrote in the same
// frame.
void put_flight_in_step_order(World& world);

// `obj_airplane`: the player's jet. It never turns by itself in plain flight: the stick turns its nose, the
// aim point follows the nose, and the jet flies at the aim point. This class holds that flight and the order
// of a frame; each of its public members does one of its other jobs.
class Jet final : public PlayerAircraft {
 public:
  static constexpr double size = 0.4;  // the scale at which it is drawn
  static constexpr double east = 0;    // the way it lands
  static constexpr double west = 180;  // the way it takes off

  explicit Jet(const Spawn& spawn);

  FlightPhase up_t() const override { return runway.phase(); }
  double turn_rate() const override;
  void steer_to(double new_heading) override;
  void begin_take_off() override { runway.begin_take_off(); }
  void set_turbo_target(double factor) override { turbo_target = factor; }
  double turbo_mult() const override { return turbo; }
  void on_turbo_start() override { sounds.set_engine_pitch(1); }
  void retune_engine(double pitch) override { sounds.retune(pitch); }
  LandButton land_button() const override { return landing_aid.button(); }
  void press_land_button() override { landing_aid.press_button(); }
  bool evade_on() const override { return evasion.on(); }
  double evade_range() const override { return Evasion::range; }
  void resume_in_flight() override;

  // In the air and under its own power or gliding: neither taking off nor landing.
  bool flying() const;
  // The same, in one piece and with the player aboard.
  bool airworthy() const { return flying() && joon >= 1 && !battle.hilecopter_truee; }
  bool near_airport() const;
  Vec2 aim_point() const;
  // For a turn made after the aim point has had its step: onto the heading, at least `least` px ahead.
  void bring_aim_point_ahead(double least = 100);

  BattleState& battle;
  Loadout& loadout;

  RunwayPhases runway{*this};
  LandingAid landing_aid{*this};
  Manoeuvres manoeuvres{*this};
  Evasion evasion;
  JetFuel fuel{*this};
  JetDamage damage{*this};
  JetAnimation animation{*this};
  JetSounds sounds{*this};

 private:
  void on_room_start() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override { damage.blow_up(); }
  void on_clean_up() override { sounds.stop(); }
  void draw(Canvas& canvas) const override { animation.draw(canvas); }

  void create_companions();
  void take_selected_jet();
  void reset_flight_state();
  void listen_for_contacts();
  void settle_start();
  void open_controls();

  void emit_exhaust() const;
  void ease_turbo();
  void hold_while_frozen();
  void fly();

  double agility = 0;  // 0 to 1, from the speed and health upgrades
  double turbo = 1;    // factor on the speed
  double turbo_target = 1;
  std::optional<double> held_speed;  // what it gets back when play goes on

  Timer controls_delay{*this, [this] { open_controls(); }};
  Timer start_delay{*this, [this] { settle_start(); }};
};

}  // namespace parvaz
