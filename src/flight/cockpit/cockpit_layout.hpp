// Where the cockpit's controls are, in GUI units, for a GUI of a given size. Pure arithmetic: whatever plays
// the game by touches finds them here.
#pragma once

#include <cstddef>

#include "engine/geometry.hpp"

namespace parvaz {

enum class CockpitButton {
  gun,
  bomb,
  rocket,
  cluster,
  winged,  // the glide bomb
  timed,
  b1500,   // the 1500-kg bomb
  father,  // the heaviest bomb
  homing,
  multi,  // a salvo of guided missiles
  rain,
  flare,
  turbo,
};
inline constexpr std::size_t cockpit_button_count = 13;

// A square control. It answers a little beyond its plate.
struct ControlPlace {
  static constexpr double ctl_hit_scale = 1.12;

  constexpr Rect box() const { return Rect::around(centre, {2 * radius, 2 * radius}); }
  // 0 at the centre and 1 on the plate's edge, along whichever axis gives more.
  double reach_to(Vec2 point) const {
    return std::max(std::abs(point.x - centre.x), std::abs(point.y - centre.y)) / radius;
  }
  bool is_hit(Vec2 point) const { return reach_to(point) <= ctl_hit_scale; }

  Vec2 centre;
  double radius = 0;  // half its side
};

ControlPlace button_place(CockpitButton button, Vec2 gui_size);

constexpr ControlPlace land_button_place(Vec2 gui_size) {
  return {{gui_size.x / 2, 195}, 40};
}

// The lever's positions run from 0, the slowest, to this.
inline constexpr int lever_top_position = 16;

struct LeverPlace {
  static constexpr double lev_top = 265;
  static constexpr double lev_bot = 555;

  static constexpr double y_of(double position) {
    return mix(lev_bot, lev_top, position / lever_top_position);
  }
  // The nearest position to a height.
  static int position_at(double y) {
    return static_cast<int>(std::lround(lever_top_position * clamp01((lev_bot - y) / (lev_bot - lev_top))));
  }

  constexpr Vec2 point_of(int position) const { return {lev_cx, y_of(position)}; }
  constexpr Rect grab_zone() const { return {lev_cx - 95, lev_top - 45, lev_cx + 95, lev_bot + 45}; }
  // All that is drawn of it, from its caption down.
  constexpr Rect box() const { return {lev_cx - 70, lev_top - 53, lev_cx + 70, lev_bot + 30}; }

  double lev_cx = 0;
};

constexpr LeverPlace lever_place(Vec2 gui_size) {
  return {gui_size.x - 230};
}

}  // namespace parvaz
