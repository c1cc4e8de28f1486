#pragma once

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "flight/jet/jet.hpp"
#include "flight/stick/stick.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {

// On the proving ground, 8000 by 1600, with the jet parked. One target is counted, so that no landing wins.
class JetTest : public GameTest {
 protected:
  static constexpr double ground_y = 1450;
  static constexpr Vec2 mid_air{4000, 900};

  JetTest() { open_field(); }

  // Without the cockpit, the test itself sets the speed and the lever.
  void open_field(bool with_cockpit = false) {
    driver.open(Room::proving_ground);
    if (!with_cockpit) find(Kind::control_hud).discard();
    step(31);
    battle.no_anim = 1;
  }

  Jet& jet() { return dynamic_cast<Jet&>(find(Kind::obj_airplane)); }
  Stick& stick() { return dynamic_cast<Stick&>(find(Kind::obj_analog_stick)); }
  Rect runway() { return find(Kind::solite_air).box(); }
  Vec2 gate() { return find(Kind::frod_obj).position; }

  Instance& find(Kind kind) {
    Instance* instance = world.first(kind);
    if (!instance) throw std::logic_error{"it is not in the room"};
    return *instance;
  }

  // Puts the jet in steady flight.
  void fly(double heading, Vec2 at = mid_air, double speed = 8) {
    loadout.speed_p = speed;
    jet().resume_in_flight();
    jet().position = at;
    jet().steer_to(heading);
    stick().point_knob(heading);
  }

  void hold(Key key, int frames) {
    game.input.key_down(key);
    step(frames);
    game.input.key_up(key);
  }

  // How many steps it takes until `done`; -1 if it never is.
  int frames_until(const std::function<bool()>& done, int limit = 3000) {
    const auto start = game.clock.frame();
    return driver.step_until(done, limit) ? static_cast<int>(game.clock.frame() - start) : -1;
  }

  bool parked() { return battle.tekup == FlightState::on_ground && jet().up_t() == FlightPhase::free; }

  BattleState& battle = battle_state(game);
  Loadout& loadout = game.state<Loadout>();
};

// Stands in for whatever kind it is made as: a box with no rules of its own.
struct Dummy final : Instance, Evadable, TeamMember {
  explicit Dummy(const Spawn& spawn) : Instance(spawn) { set_mask(Rect{}.grown(20)); }
  void evade_lose_lock() override { fooled = true; }
};

}  // namespace parvaz
