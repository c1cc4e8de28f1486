#pragma once

#include <span>
#include <vector>

namespace parvaz {

// The last stage of the master bus: it holds the mix under its ceiling, however much adds up in it. It hears
// a peak `lookahead_seconds` before it passes, and has brought the gain down by then, so that the wave keeps
// its shape rather than being cut flat at the ceiling; the gain comes back over `release_seconds`. The mix
// leaves it that much later.
class Limiter {
 public:
  static constexpr double ceiling = 0.89;  // of full scale: 1 dB below it
  static constexpr double lookahead_seconds = 0.002;

  explicit Limiter(int rate, double release_seconds = 0.2);

  // Interleaved stereo.
  void apply(std::span<float> stereo);

  // Frames between a sample coming in and going out.
  int delay() const { return static_cast<int>(held.size()); }

 private:
  struct Frame {
    float left = 0;
    float right = 0;
  };

  double attack;   // the share of the way down to the wanted gain, a sample
  double release;  // the share of the way back up, a sample
  double gain = 1;
  // The last `delay()` frames that came in, and the gain that each of them allows, oldest at `next`.
  std::vector<Frame> held;
  std::vector<double> wanted;
  std::size_t next = 0;
};

}  // namespace parvaz
