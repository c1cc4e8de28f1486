/*
 * Works out a fighter's figures from its tuning, its own pace and, in an endless battle, the
 * intensity.
 */
#include "air_ai/enemy_aircraft/fighter_tactics.hpp"

#include "engine/geometry.hpp"

namespace parvaz {
namespace {

constexpr double usual_haste = 1.25;
constexpr double jet_radius = 30;  // pixels

}  // namespace

// With a speed of 10 and a pace of 1, `vmax` is 12.5 in an ordinary battle. An endless one takes
// it from 13.5 at intensity 0 to 16.5 at 1.
FighterTactics::FighterTactics(const FighterTuning& tuning, double own_pace, std::optional<double> intensity)
    : vmax(tuning.speed * own_pace), turn_r(tuning.turn) {
  if (!intensity) {
    vmax *= usual_haste;
    return;
  }
  const auto rising = [&](double at_first, double at_last) { return mix(at_first, at_last, *intensity); };
  vmax *= rising(1.35, 1.65);
  turn_r *= rising(1.15, 1.55);
  chase_share = rising(0.9, 1.15);
  stand_off_share = 0.45;
  lead_share = rising(0.45, 0.8);
  range = rising(600, 900);
  cone_margin = rising(5, 9);
  missile_chance = rising(0.3, 0.65);
  high_jet_bonus = 0.2;
  decoy_chance = rising(0.25, 0.6);
}

void FighterTactics::keep_up_with(double jet_speed) {
  vmax = std::max(vmax, std::abs(jet_speed) * chase_share);
}

// A nearer jet looks wider: with a margin of 5 the cone is about 10.7 degrees at 300 pixels, and
// 50 at 30 or less.
double FighterTactics::firing_cone(double distance) const {
  return cone_margin + std::atan(jet_radius / std::max(distance, jet_radius)) / radians(1);
}

}  // namespace parvaz
