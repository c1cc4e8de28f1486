#pragma once

#include <optional>

#include "dev/pilot/airmanship.hpp"
#include "dev/pilot/hands.hpp"
#include "dev/pilot/survey.hpp"
#include "engine/random.hpp"

namespace parvaz {

class Helicopter;

// How the pilot flies the helicopter. Off the pad with the lever up; out at a height where the riflemen lose
// sight of it; a dive along a straight line at the nearest target, firing once the nose bears on it; up and
// away to come round again. Riflemen come first, taken with the gun alone from beyond their sight: those who
// would see the transports that it escorts go by, then those who would see a run at the next target. A target
// that is taken, not destroyed, it flies into once it is the last. It goes home to the pad to land level and
// idle: to be healed and re-armed when it is hurt or out of rounds, and for good once nothing that counts is
// left. A careless hand (`whim`) flies the length of the room at one height, fires at random moments and
// never dives.
class HelicopterFlight {
 public:
  HelicopterFlight(Game& played, Hands& fingers, Survey& eyes, Random* whim = nullptr)
      : game(played), hands(fingers), survey(eyes), careless(whim) {}

  void think(const Helicopter& helicopter);

 private:
  enum class Leg { out, diving, pulling_out };

  void on_pad(const Helicopter& helicopter);
  void in_the_air(const Helicopter& helicopter);
  const Foe* next_target(const Helicopter& helicopter) const;
  const Foe* escort_threat() const;
  bool is_escort_threat(const Foe& foe) const;
  const Foe* guard_of(const Foe* target) const;
  const Foe* pad_guard() const;
  const Foe* rifleman_near(double x) const;
  double attack(const Helicopter& helicopter, const Foe& target);
  void fire(const Helicopter& helicopter, const Foe& target, double bearing);
  double bomb_run(const Helicopter& helicopter, const Foe& target);
  bool gun_tells(const Foe& target) const;
  bool can_hurt(const Foe& target) const;
  bool in_reach(const Helicopter& helicopter) const;
  bool land_ahead(const Helicopter& helicopter) const;
  bool in_the_field(const Foe& foe) const;
  const Foe* passing_gun() const;
  double wait_above_guns(const Helicopter& helicopter);
  double go_home(const Helicopter& helicopter);
  double wander(const Helicopter& helicopter);
  double cruise_height(double x, Way way) const;
  double towards_height(const Helicopter& helicopter, Way way, double y) const;
  bool wants_the_pad(const Helicopter& helicopter) const;
  void set_lever(int position);

  Game& game;
  Hands& hands;
  Survey& survey;
  Random* careless;

  Leg leg = Leg::out;
  Handle<> attacked;     // the target of the present run
  int aborted_runs = 0;  // on it, for fear of the riflemen
  int bomb_passes = 0;   // since the last landing
  Way way = Way::east;
  bool homeward = false;
  int on_pad_frames = 0;
  int lever_tries = 0;
  int since_rocket = 1000;  // frames
  int since_passing_gun = 1000;
};

}  // namespace parvaz
