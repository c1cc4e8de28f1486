// Things to shoot at and to be shot at, with no rules of their own.
#pragma once

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {

inline constexpr double stand_in_health = 1000;

// A 20-pixel box with health, made as whatever kind a test needs.
struct StandIn : Instance, Health {
  explicit StandIn(const Spawn& spawn) : Instance(spawn), Health{stand_in_health} {
    set_mask(Rect::around({}, {20, 20}));
  }
  double lost() const { return stand_in_health - joon; }
};

// Freezes play for as long as it lives, as a popup does.
struct Freezer final : Instance {
  explicit Freezer(const Spawn& spawn) : Instance(spawn) { freeze.hold(); }
  Freeze freeze{*this};
};

// A jet that hangs where it is put.
struct HangingJet : PlayerAircraft {
  explicit HangingJet(const Spawn& spawn) : PlayerAircraft(spawn) {
    joon = stand_in_health;
    set_mask(Rect::around({}, {140, 40}));
  }
  double lost() const { return stand_in_health - joon; }

  FlightPhase up_t() const override { return FlightPhase::airborne; }
  double turn_rate() const override { return 0; }
  void steer_to(double) override {}
  void resume_in_flight() override {}
  bool evade_on() const override { return evading; }
  double evade_range() const override { return 700; }
  void retune_engine(double pitch) override { engine_pitch = pitch; }

  bool evading = false;
  double engine_pitch = 0;
};

class StandInTest : public GameTest {
 protected:
  StandIn& stand_in(Vec2 at, Kind kind = Kind::box1) { return world.create<StandIn>(kind, at); }
  HangingJet& hanging_jet(Vec2 at) { return world.create<HangingJet>(Kind::obj_airplane, at); }

  // Steps until no instance of `kind` is left, and gives the number of frames that took.
  int frames_until_gone(Kind kind, int limit = 2000) {
    return frames_while([&] { return world.exists(kind); }, limit);
  }
};

}  // namespace parvaz
