#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace parvaz {

class Instance;

// A countdown in frames, declared as a member of its instance:
//   Timer reload{*this, [this] { fire(); }};
// An instance's timers count in the order of their declaration. One that is armed while the timers count
// down, by the action of another timer of any instance, first counts in the next frame, wherever it stands
// in the list: `start(5)` there fires five frames later, as it does when armed in a step. The kinds that the
// registry gives `TimerOrder::declaration_order` count such a timer in the same pass when it stands after the
// one that armed it.
class Timer {
 public:
  explicit Timer(Instance& owner, std::function<void()> on_expiry = {});
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Arms or re-arms it. A fractional delay rounds to the nearest frame, at least 1.
  void start(double frames);
  void cancel() { frames_left = 0; }
  // Runs the action now and leaves the countdown as it is.
  void fire() const {
    if (action) action();
  }

  bool running() const { return frames_left > 0; }
  int remaining() const { return frames_left; }

 private:
  friend class Instance;

  Instance& owner;
  std::function<void()> action;
  Timer* next = nullptr;
  int frames_left = 0;
  std::uint64_t armed_in_countdown = 0;  // the world's countdown during which it was last armed, if any
};

}  // namespace parvaz
