#pragma once

#include <cstdint>

namespace parvaz {

inline constexpr int frames_per_second = 60;
inline constexpr double seconds_per_frame = 1.0 / frames_per_second;

// Game time. It advances with the steps alone, so the game never sees the wall clock; the window's loop
// keeps the date true with `set_utc`.
class Clock {
 public:
  explicit Clock(std::int64_t utc_seconds) : utc_at_start(utc_seconds) {}

  // Steps since the game started.
  std::int64_t frame() const { return frames; }
  std::int64_t milliseconds() const { return frames * 1000 / frames_per_second; }
  double seconds() const { return static_cast<double>(frames) * seconds_per_frame; }
  // Seconds since 1970.
  std::int64_t utc() const { return utc_at_start + frames / frames_per_second; }

  void tick() { ++frames; }
  void set_utc(std::int64_t utc_seconds) { utc_at_start = utc_seconds - frames / frames_per_second; }

 private:
  std::int64_t frames = 0;
  std::int64_t utc_at_start;
};

}  // namespace parvaz
