// How the enemy's figures change with `hard_level`.
#pragma once

#include <array>
#include <cstddef>

namespace parvaz {

class Game;

// Vehicles and their guns. All but `cap` are factors.
struct VehicleTuning {
  double speed;   // of the drive
  double fire_t;  // of the frames between shots
  double range;
  double aim;     // of a shell's random error
  double bspeed;  // of a shell's speed
  int cap;        // added to a shooter's limit on live shots of its kind
};

// Rocket soldiers. All but `rac_add` are factors.
struct SoldierTuning {
  double speed;
  double fire_t;  // of the wait for the first look-out
  double range;
  int rac_add;  // added to the limit on live homing rockets
};

// The enemy fighter.
struct FighterTuning {
  double speed;   // pixels a frame, at most
  double turn;    // degrees a frame
  double look;    // pixels ahead, for terrain
  int fire_cd;    // frames between bullets
  int mis_cd;     // frames between missiles
  double aim;     // factor on the gun's random error
  double bspeed;  // factor on the bullets' speed
  int ter;        // bullets, at first and after each refill
  int missle;     // missiles at first
  int refill;     // missiles after each refill
};

// Easy, hard and very hard.
inline constexpr std::array<VehicleTuning, 3> veh_cfg{{
    {1, 1, 1, 1, 1, 0},
    {1.2, 0.7, 1.2, 0.7, 1.1, 3},
    {1.4, 0.45, 1.45, 0.4, 1.25, 6},
}};
inline constexpr std::array<SoldierTuning, 3> sol_cfg{{
    {1, 1, 1, 0},
    {1.25, 0.7, 1.25, 1},
    {1.5, 0.45, 1.6, 2},
}};
inline constexpr std::array<FighterTuning, 3> jet_cfg{{
    {6, 2.2, 290, 24, 60, 1, 1, 10, 2, 1},
    {8, 2.8, 350, 18, 45, 0.7, 1.1, 50, 4, 4},
    {10, 3.4, 410, 12, 30, 0.4, 1.25, 60, 6, 6},
}};

// `lv`: the index of the chosen difficulty in these tables.
std::size_t difficulty_column(Game& game);

}  // namespace parvaz
