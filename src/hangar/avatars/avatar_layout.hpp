#pragma once

#include <array>
#include <optional>

#include "engine/geometry.hpp"

namespace parvaz {

// Where the avatar picker puts things on a GUI of a given size. Cards are placed in the grid's own frame,
// whose origin is the first card's corner.
struct AvatarLayout {
  static constexpr double card_height = 244;
  static constexpr double card_gap = 16;

  explicit AvatarLayout(Vec2 gui);

  Rect card(int index) const;
  // Nothing in the gaps, or beyond the first `count` cards.
  std::optional<int> card_at(Vec2 point, int count) const;
  double content_height(int count) const;

  Vec2 title;
  std::array<Rect, 4> tabs;
  Rect panel;
  Rect grid;
  Rect scrollbar;
  int columns;
  double card_width;
};

}  // namespace parvaz
