#pragma once

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "engine/audio/audio.hpp"
#include "tests/support/stand_ins.hpp"
#include "weapons/munitions/launch.hpp"

namespace parvaz {

// A stand-in that flies for a team.
struct TeamStandIn : StandIn, TeamMember {
  TeamStandIn(const Spawn& spawn, Team side) : StandIn(spawn), TeamMember{side} {}
};

// A hanging jet with its pools, high over an empty room.
class FiringRangeTest : public StandInTest {
 protected:
  static constexpr double cruise = 10;
  static constexpr double ground_y = 1150;

  FiringRangeTest() {
    loadout.speed_p = cruise;
    world.ensure(Kind::obj_fx_controller);
    world.ensure(Kind::obj_bomb_pool);
  }

  void lay_ground() { stand_in({4000, ground_y}, Kind::t2_obj).set_mask({-5000, 0, 5000, 400}); }
  TeamStandIn& fighter(Vec2 at, Team side) { return world.create<TeamStandIn>(Kind::anim1air, at, side); }
  bool whistling() const { return game.audio.is_playing("drup_bobm_sound"_sound); }

  Loadout& loadout = game.state<Loadout>();
  HangingJet& jet = hanging_jet({3000, 300});
};

}  // namespace parvaz
