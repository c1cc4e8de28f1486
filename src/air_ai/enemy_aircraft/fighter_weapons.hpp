#pragma once

#include "air_ai/enemy_aircraft/fighter_tactics.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// A member that holds a fighter's gun and missiles. Both are refilled for as long as it lives.
class FighterWeapons {
 public:
  FighterWeapons(Instance& owner, const FighterTuning& figures);

  // Each lets that many frames pass.
  void resupply(int frames);
  void cool_down(int frames);

  // Fires a missile or a bullet if it is ready, and the jet is in range and ahead.
  void engage(const Instance& jet, const FighterTactics& tactics);

  int ter;     // bullets left
  int missle;  // missiles left

 private:
  bool wants_missile(const Instance& jet, const FighterTactics& tactics);
  void launch_missile();
  void fire_gun(Vec2 target);

  Instance& fighter;
  const FighterTuning& tuning;
  // Frames.
  int until_refill;
  int until_shot;
  int until_missile = 0;
};

}  // namespace parvaz
