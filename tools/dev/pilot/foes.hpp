// What an experienced player knows about the enemy. A new kind of unit needs a row in foes.cpp and, as a
// rule, nothing else in the pilot.
#pragma once

#include <optional>
#include <span>

#include "engine/world/kind.hpp"

namespace parvaz {

enum class FoeRole {
  bystander,  // worth a shot only for what its explosion does to its neighbours
  target,     // the battle is not won while it stands
  fighter,    // not a target, but it follows the jet until one of them is down
};

// The health that it loses, on average.
struct Frailty {
  static constexpr double fatal = 1000;

  double bullet = 0;
  double rocket = 0;   // a well-aimed one, its blast included
  double bomb = 0;     // the touch alone
  double missile = 0;  // a guided one
  double zone = 0;     // a neighbour's blast zone, over all its frames
  bool blasts = true;  // whether a bomb's area damage tells on it
};

struct FoeRow {
  Kind kind;  // covers the kinds that descend from it and have no earlier row
  FoeRole role = FoeRole::target;
  double finished_below = 1;  // health under which it is out of the fight, or soon will be
  Frailty frailty;
  std::optional<int> wreck_frame;  // if it has one, only that picture tells that it is finished
  int zones_left = 0;              // blast zones that its end leaves
  // Half the width of the blast zone that its end leaves, where that is far wider than a bomb's: the jet
  // keeps out of the square about it, which would hurt it more than its guns.
  double end_blast = 0;  // pixels

  double reach = 0;             // of its weapons, in pixels
  double helicopter_reach = 0;  // of a gun that rides on it and fires at a helicopter alone
  bool reach_tuned = false;     // it grows with the difficulty
  double alert_line = 0;        // it fires at a jet above this y, from anywhere
  bool solid = false;           // it stops bullets, and a jet
  bool rockets_pass = false;    // through it, so they must burst on the ground at its foot
  bool rams = false;            // it flies into the jet, a blow that costs more than any of its shots
  bool boarded = false;         // it is not destroyed but taken, by flying into it once it is the last target
  bool struck_first = false;    // what it fires outlasts any turn: it goes before all but the fighters
  // A fighter that turns its nose onto the jet wherever it is and fires along it this far. Coming at the jet
  // it keeps to the line of a shot fired back at it, so it is met head-on from further.
  double gun_line = 0;
  // Such a fighter turns its nose toward the jet by this many degrees a frame while the jet is further off
  // than `passes_within`, and flies straight on once it is nearer.
  double chase_turn = 0;
  double passes_within = 0;  // pixels
  // Meanwhile it gathers speed by so many pixels a frame each frame, up to a top speed.
  double chase_acceleration = 0;
  double chase_speed = 0;  // pixels a frame
};

std::span<const FoeRow> foe_rows();

}  // namespace parvaz
