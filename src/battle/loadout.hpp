#pragma once

#include <optional>

#include "core/weapon_catalog.hpp"

namespace parvaz {

class Game;
struct JetConfig;

// Stocks bought for one flight, in place of the jet's own. A stock that was not raised is absent, and the
// jet keeps its own of that.
struct WeaponBoost {
  std::optional<int> number_terbar;
  std::optional<int> number_racket1;
  std::optional<int> number_bomb1;
  std::optional<int> number_hdraket;
};

// Shared state: what the aircraft carries in this sortie. A battle counts these down; the fleet keeps the
// levels that they were copied from.
struct Loadout {
  // Bombs, rockets and missiles left, of all eight kinds. The gun and the flares do not count.
  int number_missile_c() const;

  // Refills the gun and those eight from a jet's levels.
  void restock(const PerWeapon<int>& levels);

  double speed_p = 0;  // cruise speed in px a frame: the upgrade level, until the lever sets it
  int joonn = 0;       // full health
  int radar_lvl = 0;

  int number_terbar = 0;   // gun rounds
  int number_bomb1 = 0;    // bombs
  int number_racket1 = 0;  // rockets
  int number_hdraket = 0;  // guided missiles
  int bomb_khosh = 0;      // cluster bombs
  int number_multi = 0;    // salvos
  int number_gbomb = 0;    // glide bombs
  int number_tbomb = 0;    // timed bombs
  int number_fire = 0;     // missile rain
  int number_flare = 0;    // the jet's stock of flares
  int number_flar = 0;     // flares left
  int bomb_fader = 0;      // the heaviest bombs left

  int air_select1 = 0;  // the selected jet when the aircraft's creation began
  std::optional<WeaponBoost> weapon_boost_pending;
};

// Copies the selected jet's levels into the loadout, and gives that jet.
const JetConfig& jet_apply_selected_loadout(Game& game);

}  // namespace parvaz
