#pragma once

#include <optional>

#include "engine/world/instance.hpp"

namespace parvaz {

// The second base of whatever can be hurt: `class Tank : public Instance, public Health`. Blasts lower
// `joon` on either side alike; dying is each instance's own business.
struct Health {
  double joon = 100;    // hit points
  bool killed = false;  // its removal counts as the player's kill
};

enum class Team { blue, red };  // blue is the player's side

// The second base of what fights for a side, or was fired by one (its `owner_team`).
struct TeamMember {
  Team team = Team::red;
};

inline Health* health_of(Instance& instance) {
  return dynamic_cast<Health*>(&instance);
}

inline std::optional<double> joon_of(const Instance& instance) {
  const auto* health = dynamic_cast<const Health*>(&instance);
  return health ? std::optional{health->joon} : std::nullopt;
}

// Does nothing to an instance without health.
inline void hurt(Instance& instance, double damage) {
  if (Health* health = health_of(instance)) health->joon -= damage;
}

inline std::optional<Team> team_of(const Instance& instance) {
  const auto* member = dynamic_cast<const TeamMember*>(&instance);
  return member ? std::optional{member->team} : std::nullopt;
}

}  // namespace parvaz
