#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace parvaz {

// A sound on disk. It never changes and outlives the mixer, so both threads may read it.
struct SoundFile {
  std::string path;
  double seconds = 0;
};

// What one voice should sound like now.
struct MixedVoice {
  std::uint64_t id = 0;
  const SoundFile* file = nullptr;
  double position = 0;  // seconds into the sound
  double gain = 1;
  double pitch = 1;
  bool loop = false;
  bool paused = false;
};

// Makes OpenAL follow a list of voices. Short sounds are decoded at their first use and kept; long ones are
// streamed. The mix passes a limiter, so that it never reaches full scale. Without a device it does nothing.
class Mixer {
 public:
  enum class Target { speakers, loopback };

  explicit Mixer(Target target);
  ~Mixer();

  // Starts, adjusts and stops sources to match `voices`, and feeds the streams.
  void follow(std::span<const MixedVoice> voices);
  void preload(const SoundFile& file);
  // Lets go of a decoded sound, at once or as soon as no source plays it; a later use decodes it again.
  void release(const SoundFile& file);
  // The sounds held decoded.
  std::size_t decoded_count() const;
  // For the loopback target: interleaved stereo.
  void render(std::span<float> samples);

 private:
  struct Output;
  std::unique_ptr<Output> output;
};

// The speakers' mixer on a thread of its own: opening the device and decoding never hold up a frame, and
// music plays on through a slow one.
class MixerThread {
 public:
  MixerThread();
  ~MixerThread();

  void publish(std::span<const MixedVoice> voices);
  void preload(const SoundFile& file);
  void release(const SoundFile& file);

 private:
  void run();

  bool sdl_audio;    // its subsystem was started here
  std::mutex mutex;  // guards all below
  std::condition_variable changed;
  std::vector<MixedVoice> latest;
  std::vector<const SoundFile*> to_preload;
  std::vector<const SoundFile*> to_release;
  bool stopping = false;
  std::thread thread;
};

}  // namespace parvaz
