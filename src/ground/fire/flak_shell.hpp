#pragma once

#include "battle/health.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `tank_top_ter`: a shell that aims itself at the jet, and bursts on whatever it meets or when its fuse has
// run. The burst hurts either side.
class FlakShell : public Instance {
 public:
  explicit FlakShell(const Spawn& spawn);

 protected:
  // Without a target it stays where it is. A bomb is led, and aimed at more closely.
  FlakShell(const Spawn& spawn, const Instance* target, bool target_is_bomb);

 private:
  void on_destroy() override;

  Timer fuse{*this, [this] { destroy(); }};
  Timer arming{*this};  // until it has run, the shell passes through mountains
};

// `tank_top_ter_1`: the shell of a team's flak. It also destroys the other team's bombs on its path, and
// hurts the fighters of both teams.
class TeamShell final : public FlakShell, public TeamMember {
 public:
  // Without a target, a red shell takes the jet.
  explicit TeamShell(const Spawn& spawn, Team owner_team = Team::red, const Instance* target = nullptr,
                     bool target_is_bomb = false);

 private:
  void on_end_step() override;
};

}  // namespace parvaz
