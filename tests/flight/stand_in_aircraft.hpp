#pragma once

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {

// An aircraft that hangs still and notes what the controls ask of it.
struct StandInAircraft final : PlayerAircraft {
  using PlayerAircraft::PlayerAircraft;

  FlightPhase up_t() const override { return phase; }
  double turn_rate() const override { return 0; }
  void steer_to(double) override {}
  void resume_in_flight() override {}
  void set_turbo_target(double factor) override { turbo_target = factor; }
  LandButton land_button() const override { return offers; }
  void press_land_button() override { ++land_presses; }

  Freeze freeze{*this};
  FlightPhase phase = FlightPhase::airborne;
  double turbo_target = 1;
  LandButton offers = LandButton::hidden;
  int land_presses = 0;
};

// A battle in which such an aircraft is airborne and the controls answer.
class StandInFlightTest : public GameTest {
 protected:
  void take_to_the_air(Room room = Room::level1_room) {
    open_empty_room(room);
    aircraft = &world.create<StandInAircraft>(Kind::obj_airplane, {4000, 400});
    battle.tekup = FlightState::airborne;
    battle.invent_view = true;
  }

  // Something of that kind that does nothing.
  Instance& place(Kind kind, Vec2 at = {}) { return world.create<Instance>(kind, at); }

  static constexpr Vec2 gui{1920, 1080};
  BattleState& battle = battle_state(game);
  Loadout& loadout = game.state<Loadout>();
  StandInAircraft* aircraft = nullptr;
};

}  // namespace parvaz
