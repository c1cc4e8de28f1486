// Which weapon goes on which target. Ammunition is scarce and a landing costs a star, so the pilot thinks
// the whole sortie through, chains of explosions included, before each shot.
#pragma once

#include <optional>
#include <span>

#include "dev/pilot/arsenal.hpp"
#include "dev/pilot/survey.hpp"

namespace parvaz {

struct Strike {
  const WeaponRow* weapon = nullptr;
  Handle<> target;
  double offset = 0;  // of the point of aim, east of the target: a bomb may serve two neighbours
  int rounds = 1;
};

// What a round of each weapon is worth just now, in the order of the arsenal: its `worth`, or less when the
// stock grows back by itself.
using Worths = std::array<double, arsenal.size()>;
Worths usual_worths();

// What the missiles of each guided weapon steer for, in the order of the arsenal (first to last).
using Seekers = std::array<std::span<const Kind>, arsenal.size()>;
// Against the convoy the guided-missile button launches the convoy's own missile, and the salvo the usual
// ones, which nothing of the convoy answers to.
Seekers guided_seekers(bool against_convoy);

// The first strike of the best way to spend the stocks; nothing if they can do no more good.
std::optional<Strike> plan_strike(const std::vector<Foe>& foes, const Stocks& stocks,
                                  const Worths& worths = usual_worths(),
                                  const Seekers& seekers = guided_seekers(false));

}  // namespace parvaz
