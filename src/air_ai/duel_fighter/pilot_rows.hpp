// The personalities and skills of the duel's fighter pilots, as rows of data.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace parvaz {

// A range a..b of which each pilot draws one value at creation.
struct Drawn {
  double low = 0;
  double high = 0;
};

// How a pilot flies: bold or careful, near or far, and which tactics suit him.
struct Archetype {
  double climb_below_floor;  // the climb-out ends this far above the room's floor, in pixels
  Drawn climb_spread;        // added to that
  Drawn boldness;
  Drawn boost_eagerness;  // the chance of a boost where one is optional
  Drawn engage_offset;    // pixels, on the engage distance
  Drawn missile_min_dist;
  Drawn missile_max_dist;
  std::span<const int> tactics;  // drawn with equal chances per entry
};

inline constexpr int archetype_count = 5;
inline constexpr int keeps_climbing_archetype = 2;  // climbs toward its altitude in combat
inline constexpr int hit_and_run_archetype = 3;     // breaks off after each gun burst

const Archetype& archetype_row(int archetype);

// Skill, by `ai_difficulty` 1..4.
struct DifficultyRow {
  double speed_bonus;                             // px a frame on the cruise speed
  double turn_speed;                              // degrees a frame in combat
  double predict_factor;                          // on the lead time
  int burst_delay;                                // frames between gun bursts
  int reaction_time;                              // frames between missile scans
  double accuracy;                                // the gun's aim tolerance, in degrees
  int aim_lock_frames;                            // on target before the gun opens up
  int burst_low, burst_high;                      // pairs of bullets
  int rocket_cooldown_low, rocket_cooldown_high;  // frames, against aircraft
  bool breaks_when_targeted;
};

inline constexpr int lowest_difficulty = 1;
inline constexpr int highest_difficulty = 4;

const DifficultyRow& difficulty_row(int difficulty);

// What a combat tactic changes about the difficulty's values.
struct TacticRow {
  double engage_bonus = 0;  // pixels
  std::optional<double> engage_set;
  double turn_bonus = 0;  // degrees a frame
  double lead_factor = 1;
  std::optional<double> evade_angle;    // degrees
  std::optional<double> flee_distance;  // pixels
};

inline constexpr int tactic_count = 5;
inline constexpr int mixed_tactic = 5;  // changes its ways now and then

const TacticRow& tactic_row(int tactic);

}  // namespace parvaz
