#pragma once

#include "engine/geometry.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `tekup`. On the ground covers parked and rolling; landing covers approach and roll-out.
enum class FlightState { on_ground = 0, airborne = 1, landing = 3 };

// Where the stick lies, and how far its knob travels, in GUI units.
inline constexpr Vec2 stick_centre{296, 794};
inline constexpr double stick_radius = 200;

// Shared state: how the battle stands, for every side of it.
struct BattleState {
  // Play is frozen: nearly everything that moves skips its work, though its timers run on. See `Freeze`.
  bool inactive() const { return freezes > 0; }

  int freezes = 0;
  int no_anim = 0;           // live targets; see `TargetToken`
  int score_anime = 0;       // the battle's score
  bool hack_danger = false;  // kills pay nothing, just after a continue in endless battle

  // The player's aircraft.
  FlightState tekup = FlightState::on_ground;
  bool invent_view = false;       // the controls answer
  bool displae_control = true;    // the stick is shown and read
  double sokht = 100;             // fuel in the tank, in percent
  int number_tikup = 0;           // landings so far
  Vec2 last_aircraft_position;    // `x_air`, `y_air`: where a continue puts the next one
  double sizeair = 0.4;           // the jet's drawn scale
  double speed_p_h = 0;           // the throttle lever, 0 to 16
  bool hilecopter_truee = false;  // the helicopter is flown
  double speed_p_h_speed = 0;     // the helicopter's speed, which its weapons start with
  bool frod = false;              // the helicopter's pad has sent the ammunition truck out

  // The stick, and the glide bomb that has taken it over (`stick_target`), if any.
  Vec2 stick_knob;         // `x_control`, `y_control`
  double stick_pitch = 0;  // the knob below its centre, in radii: -1 at the top, 1 at the bottom
  Handle<> active_gbomb;
  Handle<> cam_follow;  // what the camera follows in place of the aim point

  // Base battles.
  int win_star = 0;            // stars earned
  double padash_gameover = 0;  // the reward in coins; negative for a charge

  // Endless battle and the convoy.
  bool anim_draw2 = false;   // there are too many enemies
  int anim_timer_over = 0;   // the countdown while there are
  int anime_number_red = 0;  // the convoy's lives
};

BattleState& battle_state(Game& game);

// Whether play is frozen.
inline bool inactive(Game& game) {
  return battle_state(game).inactive();
}

// A member that freezes play from `hold` until `release` or its instance's removal. Play goes on when the
// last holder lets go, so nobody can lift another's freeze.
class Freeze {
 public:
  explicit Freeze(Instance& owner);

  void hold() { set_holding(true); }
  void release() { set_holding(false); }
  bool holding() const { return holds; }

 private:
  void set_holding(bool on);

  Instance& instance;
  bool holds = false;
  RemovalHook hook{instance, [this] { release(); }};
};

// A member that counts its instance among the live targets `no_anim`: once, from `take` until `give_back` or
// any removal, so the count always balances.
class TargetToken {
 public:
  explicit TargetToken(Instance& owner);

  // Does nothing the second time, nor for an instance that is gone.
  void take();
  void give_back();
  bool counted() const { return stage == Stage::counted; }

 private:
  enum class Stage { waiting, counted, spent };

  Instance& instance;
  Stage stage = Stage::waiting;
  RemovalHook hook{instance, [this] { give_back(); }};
};

}  // namespace parvaz
