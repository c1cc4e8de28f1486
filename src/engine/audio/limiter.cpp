#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace parvaz {

namespace {

// Of the way down over the lookahead, the gain has gone all but this share when the peak passes.
constexpr double attack_steps = 5;

}  // namespace

Limiter::Limiter(int rate, double release_seconds)
    : release(1 - std::exp(-1 / (release_seconds * rate))),
      held(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(lookahead_seconds * rate)))),
      wanted(held.size(), 1) {
  attack = 1 - std::exp(-attack_steps / static_cast<double>(delay()));
}

void Limiter::apply(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    const Frame out = held[next];
    held[next] = {stereo[i], stereo[i + 1]};
    wanted[next] = peak > ceiling ? ceiling / peak : 1;
    next = (next + 1) % held.size();
    // What the frames still to come out allow.
    const double lowest = *std::min_element(wanted.begin(), wanted.end());
    gain += (lowest - gain) * (lowest < gain ? attack : release);
    // What is left of the way down when a peak passes is taken at once, so that none passes.
    const double out_peak = std::max(std::abs(out.left), std::abs(out.right));
    const double applied = out_peak * gain > ceiling ? ceiling / out_peak : gain;
    stereo[i] = static_cast<float>(out.left * applied);
    stereo[i + 1] = static_cast<float>(out.right * applied);
  }
}

}  // namespace parvaz
