#pragma once

#include <optional>

#include "battle/battle_mode.hpp"
#include "core/kinds.hpp"
#include "ground/air_defence/turret.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {

struct GunRow {
  Kind kind;
  SpriteName sprite;
  Kind target = Kind::obj_airplane;
  Kind shot = Kind::ter1;                 // which the gun aims and sounds; any other shot does both itself
  Spread range;                           // pixels, drawn for each shot
  Spread period;                          // frames
  std::optional<double> operation_range;  // in place of `range` in a special operation
  std::optional<ShotClass> rationed_as;   // by an endless battle
  bool tuned = false;   // range, period and shell limit follow the difficulty; it turns at half rate
  bool sentry = false;  // its range is drawn once; it follows only what is in range, allied soldiers too
  double muzzle = 20;   // pixels from the pivot
  double size = 1;
};

// An enemy gun that follows the player's aircraft and fires when that is in range.
class EnemyGun final : public Turret {
 public:
  EnemyGun(const Spawn& spawn, const GunRow& gun_row);

 private:
  void on_step() override;
  void keep_watch();
  void try_to_fire() override;
  double next_delay() override;
  double draw_range();

  const GunRow& row;
  double sentry_range = 0;
  Vec2 watched;  // where a sentry last saw something
  bool resting = false;
};

// The flak of an emplacement, for either team, reaches further in a special operation.
inline constexpr double flak_range = 750;
inline constexpr double operation_flak_range = 1300;
inline constexpr Spread machine_gun_range{350, 800};
inline constexpr double machine_gun_bullet_speed = 40;
inline constexpr Spread rapid_fire{2, 6};  // frames between its shots

}  // namespace parvaz
