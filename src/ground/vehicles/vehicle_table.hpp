#pragma once

#include <span>

#include "battle/kills.hpp"
#include "engine/asset_name.hpp"
#include "engine/world/kind.hpp"
#include "ground/common/spread.hpp"
#include "ground/terrain/depths.hpp"

namespace parvaz {

// What a vehicle leaves behind besides its burning wreck.
enum class VehicleDebris { none, shell_burst, fire, sky_explosion, explosion_and_zone };

enum class VehicleArms {
  none,
  homing_rockets,
  mixed_rockets,  // homing and vertical ones
  cannon,
  cannon_and_machine_guns,
};

struct VehicleRow {
  static constexpr double light_depth = ground_depth + 201;

  Kind kind;
  SpriteName sprite;
  double base_acc = 0.8;  // pixels a frame each frame, on easy; the speed settles at five times this
  KillReward reward;
  Spread joon{100, 150};
  double depth = light_depth;
  int counted_after = 3;  // frames
  bool blast = true;      // its death hurts its neighbours
  VehicleDebris debris = VehicleDebris::none;
  VehicleArms arms = VehicleArms::none;
  bool may_overturn = true;    // when it catches fire
  bool stops_bullets = false;  // of its own side
};

// `abrams_obj1` and all that descend from it.
std::span<const VehicleRow> vehicle_rows();

}  // namespace parvaz
