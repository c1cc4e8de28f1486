#pragma once

#include <algorithm>
#include <array>

namespace parvaz {

class Jet;

enum class Manoeuvre { none, kulbit, roll, loop, immelmann, cobra };

// The throttle lever's last half second, in which a sharp movement is looked for.
class LeverHistory {
 public:
  struct Gesture {
    bool drop = false;   // sharply down to a low position
    bool surge = false;  // sharply up to a high one
  };

  // What arriving at `position` amounts to. Under threat less is enough.
  Gesture gesture(double position, bool threatened) const;
  void record(double position);

 private:
  std::array<double, 30> positions{};
  std::size_t recorded = 0;
};

// The five automatic manoeuvres, started by a sharp movement of the lever and chosen by the stick:
//   drop                cobra: the nose rears past the vertical while the jet slows
//   drop, stick up      kulbit: the nose turns a full circle while the jet slows
//   surge, stick ahead  roll
//   surge, stick up     loop
//   surge, stick back   Immelmann: half a loop, which ends facing the other way
// The last two fly the jet; the others change only its look and its speed. They share one cooldown.
class Manoeuvres {
 public:
  explicit Manoeuvres(Jet& owner) : jet(owner) {}

  void step();

  Manoeuvre current() const { return running; }
  // `mnv_ctrl`: the stick has no say.
  bool flies_the_jet() const { return running == Manoeuvre::loop || running == Manoeuvre::immelmann; }
  // In the middle of its course.
  bool shakes_off_missiles() const;
  double speed_factor() const { return cobra_mult; }
  // Degrees added to the drawn angle, and turned about the jet's own length.
  double drawn_pitch() const { return cobra_pitch * face; }
  double drawn_roll() const;

 private:
  bool may_start() const;
  bool must_abort() const;
  Manoeuvre stick_manoeuvre(LeverHistory::Gesture gesture) const;
  bool has_room_for(Manoeuvre manoeuvre) const;
  void begin(Manoeuvre manoeuvre);
  void advance();
  void pose_cobra();
  void end();
  double progress() const { return static_cast<double>(frames_done) / frames_in_all; }

  Jet& jet;
  LeverHistory lever;
  Manoeuvre running = Manoeuvre::none;
  int frames_done = 0;
  int frames_in_all = 1;
  int cooldown = 0;  // frames
  int face = 1;      // at the start: 1 right, -1 left
  double held_speed = 0;
  double cobra_pitch = 0;
  double cobra_mult = 1;
};

// The window in which homing missiles lose their lock: the middle of a manoeuvre and a short tail.
class Evasion {
 public:
  static constexpr double range = 700;  // px

  void step(bool manoeuvring) { hold = manoeuvring ? tail_frames : std::max(0, hold - 1); }
  bool on() const { return hold > 0; }

 private:
  static constexpr int tail_frames = 12;

  int hold = 0;
};

}  // namespace parvaz
