#include "engine/audio/limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace parvaz {
namespace {

constexpr int rate = 44100;

// A low and a high tone together, at `loudness` of full scale each, as the music under the battle.
double tone(int frame, double loudness) {
  const double t = static_cast<double>(frame) / rate;
  return loudness * (std::sin(2 * std::numbers::pi * 60 * t) + std::sin(2 * std::numbers::pi * 440 * t)) / 2;
}

// Quiet music, then explosions over it: each rises in 3 ms to three times full scale and dies away.
struct Battle {
  static constexpr int frames = rate * 5 / 2;
  static constexpr double first_blast = 0.2;  // seconds

  std::vector<float> stereo = std::vector<float>(2 * frames);

  Battle() {
    std::uint32_t noise = 12345;
    for (int frame = 0; frame < frames; ++frame) {
      const double t = static_cast<double>(frame) / rate;
      double blasts = 0;
      for (const double at : {first_blast, 0.5, 0.6, 1.0}) {
        if (t >= at) blasts += 3 * std::exp(-(t - at) / 0.15) * std::min(1.0, (t - at) / 0.003);
      }
      noise = noise * 1664525 + 1013904223;
      const double hiss = noise / 2147483648.0 - 1;
      const double rumble = std::sin(2 * std::numbers::pi * 70 * t);
      stereo[2 * frame] = stereo[2 * frame + 1] =
          static_cast<float>(tone(frame, 0.3) + blasts * (hiss + rumble) / 2);
    }
  }

  double in(int frame) const { return frame < 0 ? 0 : stereo[2 * frame]; }
};

TEST(Limiter, HoldsExplosionsUnderItsCeilingWithoutCuttingThemFlat) {
  const Battle battle;
  std::vector<float> stereo = battle.stereo;
  Limiter limiter(rate);
  // In blocks of the size the speakers ask for.
  for (std::size_t at = 0; at < stereo.size(); at += 2048) {
    limiter.apply(std::span(stereo).subspan(at, std::min<std::size_t>(2048, stereo.size() - at)));
  }

  int at_ceiling = 0;
  for (int frame = 0; frame < Battle::frames; ++frame) {
    const double out = stereo[2 * frame];
    ASSERT_EQ(stereo[2 * frame + 1], stereo[2 * frame]);
    ASSERT_LE(std::abs(out), Limiter::ceiling + 1e-6) << "frame " << frame;
    at_ceiling += std::abs(out) >= Limiter::ceiling - 1e-4;
    // Before the first explosion comes near, the mix passes as it is, only later.
    if (frame < Battle::first_blast * rate) {
      ASSERT_NEAR(out, battle.in(frame - limiter.delay()), 1e-6) << "frame " << frame;
    }
  }
  // A gain that came down only in the sample of a peak would cut every rising wave flat at the ceiling;
  // brought down ahead of the peaks, only a crest here and there touches it.
  EXPECT_LE(at_ceiling, 12);
  // The gain came back after the last explosion.
  const int last = Battle::frames - 1;
  EXPECT_NEAR(stereo[2 * last] / battle.in(last - limiter.delay()), 1, 0.05);
}

TEST(Limiter, LetsAMixUnderItsCeilingThroughUntouched) {
  Limiter limiter(rate);
  std::vector<float> stereo(2 * rate);
  for (int frame = 0; frame < rate; ++frame) {
    stereo[2 * frame] = static_cast<float>(tone(frame, 0.85));
    stereo[2 * frame + 1] = static_cast<float>(-tone(frame, 0.5));
  }
  limiter.apply(stereo);
  for (int frame = limiter.delay(); frame < rate; ++frame) {
    ASSERT_FLOAT_EQ(stereo[2 * frame], static_cast<float>(tone(frame - limiter.delay(), 0.85)));
    ASSERT_FLOAT_EQ(stereo[2 * frame + 1], static_cast<float>(-tone(frame - limiter.delay(), 0.5)));
  }
}

}  // namespace
}  // namespace parvaz
