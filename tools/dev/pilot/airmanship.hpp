#pragma once

#include <limits>

#include "battle/player_aircraft.hpp"
#include "dev/pilot/survey.hpp"

namespace parvaz {

// A way along the room.
enum class Way { west = -1, east = 1 };

constexpr Way way_to(double from_x, double to_x) {
  return to_x < from_x ? Way::west : Way::east;
}
constexpr Way opposite(Way way) {
  return way == Way::west ? Way::east : Way::west;
}

// The heading that brings a jet flying `way` to the height `y`, and holds it there.
double heading_for_height(const PlayerAircraft& jet, Way way, double y);

// How to get about without dying, for one frame: every function gives a heading for the stick.
class Airmanship {
 public:
  Airmanship(const PlayerAircraft& flown, const Survey& surroundings) : jet(flown), survey(surroundings) {}

  // Along the room at the height `y`, or as much higher as the land and the enemy's guns ask; for the guns,
  // though, no higher than the y `highest`, from where a dive still reaches what the jet is after.
  double cruise(Way way, double y, double highest = -std::numeric_limits<double>::infinity()) const;
  // `heading` if the jet could still pull out after following it for a moment, else the pull-out.
  double kept_clear(double heading) const;
  bool is_clear(double heading) const;
  // Above or below a foe that rams and has come near, in the way the jet flies; nothing while none has.
  std::optional<double> clear_of_rammers() const;
  bool is_rammed_by(const Foe& foe) const;

 private:
  double safe_height(Way way, double y, double highest) const;
  double turned_round(double heading) const;

  const PlayerAircraft& jet;
  const Survey& survey;
};

}  // namespace parvaz
