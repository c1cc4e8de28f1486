#pragma once

#include "base/battle/attack_clock.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `chik_exit_game`: the referee of a battle on a base. Once armed it ticks every second: it keeps the jet's
// tank full, rates the attack by the targets that stand, shows the clock and the stake on the battle display,
// and ends the battle when no target is left or the time is up. A game that ends during an attack on a rival
// costs the stake.
class AttackReferee final : public Instance {
 public:
  explicit AttackReferee(const Spawn& spawn);

  // The attack begins with `targets` live targets.
  void arm(int targets, bool practice);
  bool armed() const { return clock_running; }
  const AttackClock& clock() const { return time; }
  StarRating rating() const { return rated; }
  int baseline() const { return at_start; }

 private:
  void on_step() override;
  void on_game_end() override;
  void tick();
  bool ended() const;
  void show() const;

  AttackClock time;
  StarRating rated;
  int at_start = 13;
  bool clock_running = false;
  bool rival_attack = false;
  Timer second{*this, [this] { tick(); }};
};

}  // namespace parvaz
