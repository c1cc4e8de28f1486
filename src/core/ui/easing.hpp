// The curves and little animations that screens share. A progress runs from 0 to 1.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

constexpr double ease_out_cubic(double progress) {
  const double rest = 1 - clamp01(progress);
  return 1 - rest * rest * rest;
}

// Overshoots 1 by a tenth before it settles.
constexpr double ease_out_back(double progress) {
  constexpr double overshoot = 1.70158;
  const double x = clamp01(progress) - 1;
  return 1 + (overshoot + 1) * x * x * x + overshoot * x * x;
}

// 0 until `start`, 1 from `start + length` on, straight between.
constexpr double ui_ramp(double time, double start, double length) {
  return clamp01((time - start) / length);
}

// The same, eased out.
constexpr double ui_ease_in_place(double time, double start, double length) {
  return ease_out_cubic(ui_ramp(time, start, length));
}

// Swings between 0 and 1; `rate` is in radians per unit of `time`. The default suits a frame count.
inline double ui_pulse(double time, double rate = 0.08) {
  return 0.5 + 0.5 * std::sin(time * rate);
}

// `value` moved `share` of the way to `target`; the target itself once it is nearer than `snap`.
constexpr double ease_toward(double value, double target, double share, double snap = 0.001) {
  const double moved = mix(value, target, share);
  return moved > target - snap && moved < target + snap ? target : moved;
}

// Something that waits `delay` frames and then eases into view.
struct UiAppear {
  int delay = 0;
  double share = 0.18;  // of the remaining way, each frame
  double progress = 0;

  constexpr void step() {
    if (delay > 0) {
      --delay;
    } else {
      progress = ease_toward(progress, 1, share);
    }
  }
};

// A card or button that shrinks under the finger and swells once when it is chosen.
struct UiPressScale {
  double press = 1;
  double pulse = 0;  // set to 1 when chosen

  constexpr void step(bool held) {
    press = mix(press, held ? 0.955 : 1, 0.35);
    pulse = ease_toward(pulse, 0, 0.12, 0.003);
  }
  constexpr double scale() const { return press + 0.05 * pulse; }
};

}  // namespace parvaz
