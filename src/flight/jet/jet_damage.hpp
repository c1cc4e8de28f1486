#pragma once

#include <span>

#include "engine/geometry.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Instance;
class Jet;

// What hurts the jet, how a hurt jet smokes and sinks, and what follows its loss.
class JetDamage {
 public:
  // The jet's own rule for touching a kind. It runs before any rule that a munition has for the jet.
  struct Hazard {
    Kind kind;
    void (*strike)(Jet& jet, Instance& other);
  };
  static std::span<const Hazard> hazards();

  static constexpr double loss_sound_priority = 5;

  explicit JetDamage(Jet& owner) : jet(owner) {}

  void start();
  // May destroy the jet.
  void step();
  // After the camera has placed the view.
  void shake_view();
  // The jet's end, whatever caused it.
  void blow_up();

 private:
  void lose();
  void smoke(double health_share);
  void sink(double growth);
  void show_low_health();
  void react_to_hit();
  void eject_or_offer();

  Jet& jet;
  double prev_joon = 0;
  double upjo = 0;        // px a frame by which a badly hurt jet sinks; it only grows
  double temp_speed = 0;  // the cruise speed that is left behind at the loss
  int shake_frames = 0;
  double shake_reach = 0;  // px
};

// Opens a screen that ends or interrupts the battle, unless it is open.
void open_battle_screen(Jet& jet, Kind screen);

}  // namespace parvaz
