#pragma once

#include "air_ai/older_aircraft/freeze_hold.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// Shared state: how the escort stands.
struct EscortState {
  int bell_number = 0;  // escorted helicopters that have crossed the west edge
};

// `bell214_hell`: a friendly transport helicopter to be escorted. It waits a moment on its spot, climbs to
// its cruising height while it gathers speed westward, and flies on out of the field. The third one across
// the west edge wins the battle; one that is shot down loses it.
class EscortedHelicopter final : public Instance {
 public:
  explicit EscortedHelicopter(const Spawn& spawn);

  double joon = 100;  // health, hurt only by what is listed in its contacts
  bool on = false;    // it has crossed the west edge
  bool look = false;  // it has been shot down
  double hsp;         // the horizontal speed that it gathers up to, in px a frame; negative is westward

 private:
  void on_step() override;
  void climb();
  void count_crossing();
  void show_damage();
  void shot_down();

  bool climbing = false;
  FreezeHold hold{*this};
  Timer lift_off{*this, [this] { climbing = true; }};
};

}  // namespace parvaz
