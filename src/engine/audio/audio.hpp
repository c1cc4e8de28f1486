#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/asset_name.hpp"

namespace parvaz {

enum class AudioOutput {
  device,    // the speakers; silence when there are none
  none,      // only keeps track of what is playing
  loopback,  // mixed on demand by `Audio::render`, for tests
};

// One playing of a sound. The default value, and the handle of a voice that has ended, are safe to use and
// do nothing.
struct Voice {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  friend bool operator==(Voice, Voice) = default;
};

struct PlayOptions {
  double gain = 1;  // may exceed 1; 0 is silent
  double pitch = 1;
  double priority = 0;  // with every voice in use, the lowest (then the oldest) gives way
  bool loop = false;
};

// Plays <assets>/audio/<name>.ogg. What is playing, and for how long, is kept in game time and is the same
// with every output; the device only follows.
class Audio {
 public:
  static constexpr std::size_t max_voices = 128;
  static constexpr int loopback_rate = 44100;

  Audio(const std::string& assets_directory, AudioOutput output);
  ~Audio();

  // Gives no voice for an empty name, a missing sound (logged once), or when all voices outrank this one.
  Voice play(SoundName sound, PlayOptions options = {});

  void stop(Voice voice);
  void stop(SoundName sound);

  // A paused voice still counts as playing.
  bool is_playing(Voice voice) const;
  bool is_playing(SoundName sound) const;

  // Reaches `gain` evenly over `fade_seconds`.
  void set_gain(Voice voice, double gain, double fade_seconds = 0);
  // The sound's own gain, which multiplies that of its present and future voices.
  void set_gain(SoundName sound, double gain);
  void set_pitch(Voice voice, double pitch);
  // The voice's gain times its sound's; 0 once it has ended.
  double gain(Voice voice) const;

  // Holds the voices playing now; sounds started afterwards play as usual.
  void pause_all();
  void resume_all();

  bool exists(SoundName sound) const;
  // Of every sound file, in no particular order.
  std::vector<std::string> sound_names() const;
  double length_seconds(SoundName sound) const;
  // Has a sound decoded in the background, ahead of its first use in this room or the next.
  void preload(SoundName sound);
  // At every change of room: a decoded sound that is not playing, and that the last room did not preload
  // for this one, is let go. One that this room plays again is decoded again, off the frame.
  void begin_scene();
  // The sounds decoded for this room, or playing.
  int sounds_held() const;
  // For tests: the sounds that the loopback output's device holds decoded; 0 with the other outputs.
  int sounds_decoded() const;

  // Advances by one step.
  void update();

  // For checks and tests: how often a sound was started, and the sounds asked for that have no readable file.
  int times_played(SoundName sound) const;
  int voice_count() const;
  std::vector<std::string> missing_sounds() const;
  // Mixes the next stretch of the loopback output: left and right samples in turn.
  void render(std::span<float> samples);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace parvaz
