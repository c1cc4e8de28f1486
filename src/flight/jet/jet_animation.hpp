#pragma once

namespace parvaz {

class Canvas;
class Jet;

// How the jet looks. Frame 0 of its sprite has the gear down, frames 1 to 20 roll it upright from on its
// back, and frames 16 to the last rock the wings.
class JetAnimation {
 public:
  explicit JetAnimation(Jet& owner) : jet(owner) {}

  void start();
  void step();
  void show_gear();
  // It breathes in size; in a battle that began in the air it also bobs, the more the more agile it is.
  void pulse_and_wobble(double agility);
  void draw(Canvas& canvas) const;

 private:
  enum class State { gear, turn, resting, rocking_out, rocking_back };

  void rest();
  void play();

  Jet& jet;
  State state = State::resting;
  bool faced_left = true;
  int rest_frames = 0;
  double rock_frame = 0;
  double rock_speed = 1;  // frames of the sprite, a frame
  double pulse_phase = 0;
  double bob_phase = 0;
};

}  // namespace parvaz
