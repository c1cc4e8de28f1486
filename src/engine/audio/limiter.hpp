#pragma once

#include <span>

namespace parvaz {

// The last stage of the master bus: it holds the mix under its ceiling, however much adds up in it. A peak is
// met in the sample where it comes, so none passes, and the gain comes back over `release_seconds`.
class Limiter {
 public:
  static constexpr double ceiling = 0.89;  // of full scale: 1 dB below it

  explicit Limiter(int rate, double release_seconds = 0.2);

  // Interleaved stereo.
  void apply(std::span<float> stereo);

 private:
  double release;  // the share of the way back to the wanted gain, a sample
  double gain = 1;
};

}  // namespace parvaz
