#pragma once

#include "weapons/enemy_missiles/enemy_missile.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {

// `pantrs_miss_ground`: sleeps on a base's launcher until the jet passes close, then leaps up and homes.
// Neither flares nor evasion have a hold on it.
class AmbushMissile final : public EnemyMissile {
 public:
  explicit AmbushMissile(const Spawn& spawn);

  // `activ`. Until then its launcher holds it in place.
  bool awake() const { return motor_burning; }

 private:
  void on_step() override;
  void on_destroy() override;
  bool touches_terrain() const;

  int frames_climbed = 0;
  Pursuit pursuit{.turn = 5, .cap_growth = 0.1, .cap_limit = 28, .acceleration = 0.25, .cap = 19};
};

}  // namespace parvaz
