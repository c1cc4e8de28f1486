#pragma once

#include "engine/audio/audio.hpp"

namespace parvaz {

class Jet;

// The jet's engine, and its two warnings: of the ground and of a missile.
class JetSounds {
 public:
  explicit JetSounds(Jet& owner) : jet(owner) {}

  // Ends the menu's music and starts the engine.
  void start();
  void stop();
  void start_battle_music();

  // The engine labours in a climb and sings in a dive.
  void follow_attitude();
  // Until `follow_attitude` next runs.
  void set_engine_pitch(double engine_pitch);
  // Until the attitude next asks for another.
  void retune(double engine_pitch);
  // To a share of the effects volume.
  void fade_engine(double loudness, double seconds);

  void sound_alerts();

 private:
  Jet& jet;
  Voice engine;
  Voice ground_alert;  // kept after it has spoken, until the danger is over
  Voice missile_alert;
  double pitch = 1;
  double jitter_phase = 0;
};

}  // namespace parvaz
