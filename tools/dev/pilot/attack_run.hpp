#pragma once

#include <limits>
#include <span>

#include "dev/pilot/airmanship.hpp"
#include "dev/pilot/hands.hpp"
#include "dev/pilot/strike_plan.hpp"

namespace parvaz {

// How a shot along the nose flies: it starts at a speed of its own or the jet's, gathers speed, perhaps up to
// a top speed, and perhaps sinks, each shot in one of a few ways. A sinking that the gathering speed carries
// along grows with it.
struct ShotFlight {
  double start_speed = 0;
  double acceleration = 0;
  double top_speed = std::numeric_limits<double>::infinity();
  std::span<const double> sinkings;  // pixels a frame, each frame

  // To cover `range`, gathering speed evenly: within half a frame of the same flight frame by frame, which
  // the search for a point of aim would run through anew at each of its steps.
  double frames_to(double range) const;
  // Below the line that it was fired along.
  double sunk_after(double frames, double sinking) const;
  // The depth below its line to aim for.
  double sunk_aimed_at(double frames, double tolerance) const;
};

// Carries out one strike: draws off if the target is too near, runs in, and fires when the shot would hit.
// A pass without a shot is flown again from the other side.
class AttackRun {
 public:
  AttackRun(const Strike& planned, Hands& pilots_hands, const Survey& surroundings)
      : strike(planned), hands(pilots_hands), survey(surroundings) {}

  // The rounds are away, or the target is gone.
  bool over() const { return (strike.rounds == 0 && !turning_off()) || !survey.find(strike.target); }
  bool has_fired() const { return rounds_fired > 0; }
  // Whether it ends nose down, toward whatever defends the ground.
  bool was_dive() const { return dived; }
  const Handle<>& target() const { return strike.target; }

  // Gives the heading for the stick. Not to be called once it is over.
  double fly(const PlayerAircraft& jet);

 private:
  std::optional<double> shoot(const PlayerAircraft& jet, const Foe& foe);
  void release_bomb(const PlayerAircraft& jet, const Foe& foe);
  void launch_missiles(const PlayerAircraft& jet, const Foe& foe);
  double line_up(const PlayerAircraft& jet, const Foe& foe);
  Vec2 point_of_aim(const PlayerAircraft& jet, const Foe& foe) const;
  double run_in(const Foe& foe) const;
  double firing_range(const Foe& foe) const;
  double firing_range(const PlayerAircraft& jet, const Foe& foe) const;
  bool comes_head_on(const PlayerAircraft& jet, const Foe& foe) const;
  double off_the_line(const PlayerAircraft& jet, const Foe& foe) const;
  Vec2 broken_off(const PlayerAircraft& jet, const Foe& foe, double frames) const;
  std::vector<Vec2> broken_off_course(const PlayerAircraft& jet, const Foe& foe, double frames) const;
  bool turns_off_after_shot(const PlayerAircraft& jet, const Foe& foe) const;
  bool follows_own_rocket(const PlayerAircraft& jet, const Foe& foe) const;
  bool turning_off() const { return survey.frame() <= turning_off_until; }
  void pull_trigger();

  Strike strike;
  Hands& hands;
  const Survey& survey;
  std::optional<Way> drawing_off;
  bool lined_up = false;  // it has had the room for a run
  bool diving = false;
  bool dived = false;
  int rounds_fired = 0;
  // Frames of the survey's clock, which runs on whatever the pilot flies meanwhile. Until this one it turns
  // off a fighter's line after a shot rather than fire.
  int breaking_off_until = 0;
  // After a shot down a fighter's line: the last frame of the turn off it, its heading, the shot's frame,
  // and the shots fired since the turn began.
  int turning_off_until = 0;
  double turned_off_heading = 0;
  int shot_at = 0;
  int shots_in_salvo = 0;
};

}  // namespace parvaz
