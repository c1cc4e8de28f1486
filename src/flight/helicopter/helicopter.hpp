#pragma once

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "engine/audio/audio.hpp"

namespace parvaz {

// `hilecopter_obj`: the player's helicopter. While `BattleState::hilecopter_truee` is set it is the player's
// aircraft, flown by the same touches as the jet:
//
// - The throttle lever, `speed_p_h` (0 to 16), picks a speed band (`band_of`). At 8 or below it idles: on
//   the ground it stays, in the air it sinks 2 px a frame. Above 8 it lifts off, climbs 2 px a frame until it
//   is above `lift_off_height`, and from then on (`up_hil`) flies along its heading at up to 9 px a frame.
// - The stick turns its nose, up to `most_pitch` degrees from level; a knob on the other side turns it round
//   at once, as the room's sides do. The nose up takes 4 px a frame off its speed, the nose down adds 4.
// - It touches down standing only with the lever at idle, the nose within 12 degrees of level, and health
//   left; any other touch of the ground is a crash.
// - The cockpit's gun, bomb (`bomb_hl`), rocket (`racket_hil_obj1`), guided missile (`racket_hdaet_obj1`) and
//   flare buttons fire from it, out of the stocks of `Loadout`; its full health is `Loadout::joonn`.
// - On its pad `frod_hil`, landed after it has used any ammunition, it is healed, and the truck
//   `homan_mohamat_hil` re-arms it once a stock is spent.
// - Where the jet flies first, it waits for the jet's first landing, and until then nothing hurts it.
// - Created, it settles onto the ground at idle. A continue, or a mission that puts it in the air, calls
//   `resume_in_flight`: the lever at 12, airborne, westward at `speed_p_h_speed`. Either way, and at every
//   lift-off, the stick's knob is levelled, or it would rest at the jet's climb-out and send it to the top.
// - It is the heavy gunship when the older hangar's choice is that one, else the narrow one.
class Helicopter final : public PlayerAircraft {
 public:
  static constexpr double lift_off_height = 954;  // y
  static constexpr double most_pitch = 35;        // degrees
  static constexpr double climb_rate = 2;         // px a frame, off the ground
  static constexpr double top_speed = 9;          // px a frame that it accelerates to at most
  static constexpr int cruise_lever = 12;         // where a continue puts the lever, and Enter on the ground

  explicit Helicopter(const Spawn& spawn);

  FlightPhase up_t() const override { return up_hil ? FlightPhase::airborne : FlightPhase::free; }
  double turn_rate() const override;
  void steer_to(double new_heading) override;
  void retune_engine(double pitch) override;
  void resume_in_flight() override;

  // The speed in px a frame that a lever position asks for: 0 at 8 or below, up to 12.
  static double band_of(double lever);
  // Its health as a share of full health, 0 while full health is unknown.
  double health_share() const;

  bool up_hil = false;  // airborne
  double hh = 0;        // health lost to a machine-gun round
  double bb = 0;        // health lost to a rifle round
  double p2 = 0;        // the lever's band
  double spe = 0;       // the speed offset that the nose asks for
  double spp = 0;       // the speed offset, easing toward `spe`
  double spee = 0;      // the speed cap

 private:
  void on_destroy() override;
  void on_clean_up() override;
  void on_room_start() override;
  void on_room_end() override;

  void add_contact_rules();
  void touch_ground(Instance& tile);
  void crash();
  void take_round(Instance& round, double damage);

  void fly_frame();
  void keep_inside_room();
  void turn_round();
  void level_knob();
  void fade_jet_sounds();
  void tune_rotor();
  void read_attitude();
  void ease_speed_offset();
  void lift_or_settle();
  void blow_dust() const;
  void suffer_damage();
  void pace_speed();
  void swell_ambience();
  void ebb_ambience();

  bool heavy() const;
  SpriteName idle_sprite() const;

  BattleState& battle;
  Loadout& loadout;
  bool resting = false;          // it stands on the ground, out of it
  bool knob_to_level = false;    // put in the air, it waits for the controls to level the stick's knob
  bool effects_cleared = false;  // its crash has cleared the running one-call effects already
  double rr;                     // what is left of the jet's sound and the battle music
  double sound = 0;              // the rotor's gain
  double sound2 = 0;             // the gain of the front line's noise
  double rotor_pitch = 1;
  Voice rotor;
  Voice front_line;

  Timer lift_controls{*this, [this] { battle.tekup = FlightState::airborne; }};
  Timer every_frame{*this, [this] { fly_frame(); }};
  Timer swell{*this, [this] { swell_ambience(); }};
  Timer pace{*this, [this] { pace_speed(); }};
  Timer ebb{*this, [this] { ebb_ambience(); }};
};

}  // namespace parvaz
