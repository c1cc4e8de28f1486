// The mode select's five cards and, in the band above them, the hub's six buttons. All in GUI units.
#pragma once

#include <array>

#include "engine/geometry.hpp"

namespace parvaz {

// From left to right.
enum class ModeCardId { duel, campaign, endless, base, special };
inline constexpr int mode_card_count = 5;

// From right to left. The online button, which may be hidden, is last so that it leaves no gap.
enum class HubDoor { campaign, endless, operations, air_force, convoy, online, board };
inline constexpr int hub_door_count = 7;

inline constexpr double mode_select_margin = 36;

inline Rect mode_card_box(ModeCardId card, Vec2 gui) {
  constexpr double gap = 20;
  const double width = (gui.x - 2 * mode_select_margin - (mode_card_count - 1) * gap) / mode_card_count;
  const double left = mode_select_margin + static_cast<int>(card) * (width + gap);
  const double top = std::round(0.03 * gui.y) + std::round(0.06 * gui.y) + std::round(0.025 * gui.y);
  return {left, top, left + width, gui.y - std::round(0.07 * gui.y)};
}

inline std::array<Rect, mode_card_count> mode_card_boxes(Vec2 gui) {
  std::array<Rect, mode_card_count> boxes;
  for (std::size_t card = 0; card < boxes.size(); ++card) {
    boxes[card] = mode_card_box(static_cast<ModeCardId>(card), gui);
  }
  return boxes;
}

constexpr Rect hub_button_box(HubDoor door, Vec2 gui) {
  constexpr double clear_of_back_button = 350;
  constexpr double gap = 14;
  const double end = gui.x - mode_select_margin;
  const double pitch = (end + gap - clear_of_back_button) / hub_door_count;
  const double right = end - static_cast<int>(door) * pitch;
  return {right - pitch + gap, 40, right, 112};
}

}  // namespace parvaz
