// Where the older hangar's pieces stand on the GUI, for a screen 1080 high and at least 1920 wide.
#pragma once

#include <array>

#include "engine/geometry.hpp"

namespace parvaz {

struct OlderHangarLayout {
  static constexpr double arrow_radius = 62;
  static constexpr Vec2 card_size{1020, 560};
  static constexpr Vec2 button_size{470, 100};
  static constexpr Vec2 badge_size{210, 84};
  static constexpr double badge_gap = 24;
  static constexpr std::size_t badge_count = 5;

  explicit OlderHangarLayout(Vec2 gui) : screen(gui), middle(gui.x / 2) {}

  Rect card() const { return Rect::around({middle, 560}, card_size); }
  Rect picture() const { return Rect::around({middle, 500}, {980, 440}); }
  Rect name_plate() const { return Rect::around({middle, 730}, {560, 74}); }
  Rect stat_panel() const {
    const Rect box = card();
    return {box.right - 320, box.top + 66, box.right - 30, name_plate().top - 12};
  }
  // The next arrow points left, the way a Persian reader goes on.
  Vec2 next_arrow() const { return {middle - card_size.x / 2 - arrow_radius - 60, 560}; }
  Vec2 previous_arrow() const { return {middle + card_size.x / 2 + arrow_radius + 60, 560}; }
  Rect button() const { return Rect::around({middle, 200}, button_size); }
  Rect badge(std::size_t index) const {
    const double row = badge_count * badge_size.x + (badge_count - 1) * badge_gap;
    const double left =
        middle + row / 2 - badge_size.x - static_cast<double>(index) * (badge_size.x + badge_gap);
    return Rect::at({left, 920}, badge_size);
  }
  Rect balance() const { return {screen.x - 400, 43, screen.x - 40, 107}; }

  Vec2 screen;
  double middle;
};

}  // namespace parvaz
