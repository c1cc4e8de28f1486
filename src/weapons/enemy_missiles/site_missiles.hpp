#pragma once

#include "weapons/enemy_missiles/enemy_missile.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {

struct SiteMissileRow;

// The long-range missile of a fixed site. It looks for its target only now and then, the more often the
// harder the level, and prefers any flare in the room to the jet. Evasion does not shake it off.
class SiteMissile final : public EnemyMissile {
 public:
  SiteMissile(const Spawn& spawn, const SiteMissileRow& missile_row);

  // For the kind that rests on a rail; the other flies from its creation.
  void launch();

 private:
  void on_step() override;
  void on_destroy() override;
  void retarget();

  const SiteMissileRow& row;
  Pursuit pursuit;
  double retarget_period;  // frames
  Timer next_retarget{*this, [this] { retarget(); }};
  Timer life{*this, [this] { end_in_sky_explosion(); }};
};

}  // namespace parvaz
