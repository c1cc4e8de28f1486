#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace parvaz {

class Instance;

// A countdown in frames, declared as a member of its instance:
//   Timer reload{*this, [this] { fire(); }};
// An instance's timers count in the order of their declaration, so one armed by an earlier timer already
// counts down in that frame.
class Timer {
 public:
  explicit Timer(Instance& owner, std::function<void()> on_expiry = {});
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Arms or re-arms it. A fractional delay rounds to the nearest frame, at least 1.
  void start(double frames) { frames_left = std::max(1, static_cast<int>(std::lround(frames))); }
  void cancel() { frames_left = 0; }
  // Runs the action now and leaves the countdown as it is.
  void fire() const {
    if (action) action();
  }

  bool running() const { return frames_left > 0; }
  int remaining() const { return frames_left; }

 private:
  friend class Instance;

  std::function<void()> action;
  Timer* next = nullptr;
  int frames_left = 0;
};

}  // namespace parvaz
