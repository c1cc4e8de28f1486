#pragma once

#include "battle/health.hpp"
#include "engine/world/instance.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {

// What the enemy's aircraft share, however they are flown. Sprites point to the right.
class EnemyAircraft : public Instance, public Health {
 public:
  bool heads_left() const;

 protected:
  EnemyAircraft(const Spawn& spawn, SpriteName look);

  // For the constructor: removes it without a trace if the sky holds more than `most_fighters` of
  // `mig23_obj`, itself counted if it is one.
  bool turned_away(int most_fighters);
  // Turns the drawing along the motion, with its back up.
  void face_motion();
  // Whether it has strayed so far from the room that it will not come back.
  bool out_of_area() const;
  // The crash sound of a heavy hit, and now and then ground control's praise for it.
  void applaud_hit();
  // The player's rockets take `damage` in every frame of contact, and fly on.
  void take_passing_rockets(Spread damage);

  void draw(Canvas& canvas) const override;
};

}  // namespace parvaz
