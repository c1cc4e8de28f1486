// What the status display shows, and how its figures move.
#pragma once

#include <optional>
#include <utility>

#include "core/text/label.hpp"
#include "engine/clock.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

// The colours of the displays.
struct HudColors {
  static constexpr Color accent = rgb(0x40E0BE);
  static constexpr Color panel = rgb(0x050F13);
  static constexpr Color good = rgb(0x58E278);
  static constexpr Color warning = rgb(0xFFB038);
  static constexpr Color bad = rgb(0xFF5440);
  static constexpr Color gold = rgb(0xFFCE48);
  static constexpr Color text = rgb(0xECF6F6);
};

// `value` one frame nearer to `target`, at a rate given in shares of the remaining way each second.
constexpr double eased(double value, double target, double rate) {
  return mix(value, target, rate * seconds_per_frame);
}

// A flash one frame fainter, at a rate given for a second.
constexpr double faded(double flash, double rate) {
  return approach(flash, 0, rate * seconds_per_frame);
}

// A figure that swells for a moment when it changes.
struct PoppingNumber {
  void step(int now) { pop = faded(std::exchange(value, now) == now ? pop : 1, 4); }

  int value = -1;
  double pop = 0;
};

// The health bar, in shares of full health. Lost health lingers behind it as a trail.
struct HealthBar {
  void read(double share);

  std::optional<double> hp_prev;  // the last reading
  double hp_val = 0;
  double hp_trail = 0;
  double hit_fx = 0;  // 1 at a hit, then fading
};

enum class StatusMessage { none, out_of_ammunition, land_now, too_many_enemies };

struct StatusBanner {
  StatusMessage message = StatusMessage::none;  // while none, the last text fades
  Label msg_txt;
  Color msg_col = HudColors::bad;
  double msg_a = 0;
};

// What a game mode puts on the display.
struct ModeReadings {
  // Base battles and the convoy: the clock's minutes and seconds, and the reward in coins.
  int m = 2;
  int s = 60;
  double padash = 0;

  // Special operations: flying too high, and how often the jet has been detected.
  bool red_h = false;
  bool alarm_show = false;
  int alarm_jet = 0;
};

struct StatusReadings {
  double t_hud = 0;  // seconds since the display was made
  double hud_a = 0;  // its entrance, from 0 to 1
  HealthBar health;
  double fuel_val = 1;
  PoppingNumber targets, score, reward, lives;
  double pause_fx = 0;
  StatusBanner banner;
  bool is_endless = false;
};

}  // namespace parvaz
