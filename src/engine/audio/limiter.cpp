#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace parvaz {

Limiter::Limiter(int rate, double release_seconds) : release(1 - std::exp(-1 / (release_seconds * rate))) {}

void Limiter::apply(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    const double wanted = peak > ceiling ? ceiling / peak : 1;
    // Down at once, back up slowly: coming back, the gain stays at or below what this sample allows.
    gain = wanted < gain ? wanted : gain + (wanted - gain) * release;
    stereo[i] = static_cast<float>(stereo[i] * gain);
    stereo[i + 1] = static_cast<float>(stereo[i + 1] * gain);
  }
}

}  // namespace parvaz
