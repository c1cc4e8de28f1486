// What the pilot knows about its own weapons.
#pragma once

#include <array>
#include <span>

#include "flight/cockpit/cockpit_layout.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {

enum class Delivery {
  burst,    // held down while the nose is on the target
  aimed,    // one shot along the nose
  dropped,  // released in level flight
  homing,   // finds its own target
};

struct WeaponRow {
  CockpitButton button;
  Delivery delivery;
  double worth;  // of a round, in bullets: what makes the pilot keep it for something harder

  // Shots along the nose, in pixels a frame. One without a speed of its own starts at the jet's.
  double muzzle_speed = 0;
  double acceleration = 0;
  // Bombs.
  double gravity = 0;
  bool thrown_forward = false;
  const Blast* blast = nullptr;  // an ellipse
  // Guided weapons.
  int missiles = 0;
};

inline constexpr std::array arsenal{
    WeaponRow{.button = CockpitButton::gun, .delivery = Delivery::burst, .worth = 1, .muzzle_speed = 80},
    WeaponRow{.button = CockpitButton::rocket, .delivery = Delivery::aimed, .worth = 30, .acceleration = 1},
    WeaponRow{.button = CockpitButton::bomb,
              .delivery = Delivery::dropped,
              .worth = 40,
              .gravity = 0.8,
              .thrown_forward = true,
              .blast = &blasts::bomb},
    WeaponRow{.button = CockpitButton::timed,
              .delivery = Delivery::dropped,
              .worth = 70,
              .gravity = 0.5,
              .blast = &blasts::timed_bomb},
    WeaponRow{.button = CockpitButton::homing, .delivery = Delivery::homing, .worth = 20, .missiles = 1},
    WeaponRow{.button = CockpitButton::multi, .delivery = Delivery::homing, .worth = 60, .missiles = 4},
};

// Against the convoy the rocket button fires the convoy's own rocket: from the jet's cruising speed it
// gathers speed by a pixel a frame every other frame up to a top speed, and it sinks as it goes, each rocket
// in one of a few ways. What it gains in speed it gains in its sinking too, so that it falls away ever
// faster.
struct ConvoyRocketFlight {
  static constexpr double acceleration = 0.5;              // pixels a frame, each frame
  static constexpr double top_speed = 25;                  // pixels a frame
  static constexpr std::array sinkings{0.01, 0.04, 0.06};  // pixels a frame, each frame
};

// Rounds that can be fired, in the order of the arsenal.
using Stocks = std::array<int, arsenal.size()>;

}  // namespace parvaz
