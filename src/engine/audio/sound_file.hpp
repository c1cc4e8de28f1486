#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct stb_vorbis;

namespace parvaz {

// The length of an Ogg Vorbis file, from its first and last pages alone: cheap enough for the frame thread.
std::optional<double> sound_file_seconds(const std::string& path);

// Decodes an Ogg Vorbis file piece by piece into 16-bit mono or stereo samples.
class SoundDecoder {
 public:
  explicit SoundDecoder(const std::string& path);

  bool is_open() const { return vorbis != nullptr; }
  int channels() const { return channel_count; }
  int rate() const { return frames_per_second; }
  std::size_t total_samples() const;

  void seek(double seconds);
  // Returns how many samples were filled in; 0 at the end.
  std::size_t read(std::span<std::int16_t> samples);

 private:
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis;
  int channel_count = 1;
  int frames_per_second = 1;
};

}  // namespace parvaz
