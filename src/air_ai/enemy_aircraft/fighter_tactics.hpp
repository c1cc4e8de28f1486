#pragma once

#include <optional>

#include "ground/common/difficulty.hpp"

namespace parvaz {

// How hard a fighter flies and fights just now. An endless battle sharpens every figure as it wears on.
struct FighterTactics {
  // `intensity` is that of an endless battle, and absent in any other. `own_pace` is the fighter's own factor
  // on its speed.
  FighterTactics(const FighterTuning& tuning, double own_pace, std::optional<double> intensity);

  // It never falls far behind the jet.
  void keep_up_with(double jet_speed);
  // How far off its nose the jet may be for a shot, in degrees.
  double firing_cone(double distance) const;

  double vmax;               // pixels a frame
  double turn_r;             // degrees a frame
  double chase_share = 0.8;  // of the jet's speed
  double stand_off_share = 1;
  double lead_share = 0;   // of the time that it would take to reach the jet
  double range = 600;      // pixels
  double cone_margin = 5;  // degrees
  double missile_chance = 0.25;
  double high_jet_bonus = 0;  // added to that while the jet flies high
  double decoy_chance = 0;    // at each decision with a guided missile close by
};

}  // namespace parvaz
