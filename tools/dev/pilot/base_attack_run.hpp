// Attacks a rival's base from the hub, by taps, with the test pilot at the controls.
#pragma once

#include <string>

namespace parvaz {

class Driver;

struct BaseAttackReport {
  bool won = false;
  int stars = 0;
  int frames = 0;       // of the battle
  int reward = 0;       // coins that the victory paid
  std::string failure;  // the screen that did not do as expected; empty when the attack was flown

  std::string json() const;
};

// From the hub: the attack card, a search, the rival's attack button, the intro, the battle, and the victory
// screen's button, which collects the reward and reports the win.
BaseAttackReport attack_rival_base(Driver& driver);

}  // namespace parvaz
