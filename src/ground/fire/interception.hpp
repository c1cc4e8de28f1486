// How the guns of a team shoot at what falls on them.
#pragma once

#include "battle/health.hpp"
#include "core/kinds.hpp"

namespace parvaz {

// The bombs that can be shot down, in the order in which they are considered.
inline constexpr Kind bomb_objects[]{Kind::bomb_1, Kind::bomb_khoshe, Kind::bomb_gbomb, Kind::bomb_tbomb};

// What belongs to no team is the player's.
inline Team side_of(const Instance& instance) {
  return team_of(instance).value_or(Team::blue);
}

// Where a shot from `from` at `shot_speed` meets a target in free flight, looking 90 frames ahead at most.
Vec2 calc_aim(const Instance& target, Vec2 from, double shot_speed);

// If the shot has crossed a bomb of the other team in this frame, then by `chance` both are destroyed.
void intercept_bomb(Instance& shot, Team team, double chance);

}  // namespace parvaz
