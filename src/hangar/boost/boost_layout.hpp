// Where the weapon boost screen puts its cards and buttons, in GUI units: 1080 high, as wide as the screen.
#pragma once

#include <array>

#include "engine/geometry.hpp"

namespace parvaz {

inline constexpr int boost_row_count = 4;

struct BoostLayout {
  static constexpr double band = 150;  // at the top and at the bottom
  static constexpr double side_inset = 40;
  static constexpr double card_gap = 28;
  static constexpr double card_height = 690;
  static constexpr Vec2 start_size{430, 72};
  static constexpr double start_lift = 78;  // of its bottom above the screen's

  explicit constexpr BoostLayout(Vec2 gui) : size(gui) {
    const double width = (size.x - 2 * side_inset - card_gap * (boost_row_count - 1)) / boost_row_count;
    const double top = band + (size.y - 2 * band - card_height) / 2;
    for (int i = 0; i < boost_row_count; ++i) {
      cards[static_cast<std::size_t>(i)] =
          Rect::at({side_inset + i * (width + card_gap), top}, {width, card_height});
    }
  }

  // Where a tap buys for the card: across it but for 16 at each side, from 108 to 16 above its bottom.
  constexpr Rect buy_zone(int card) const {
    const Rect& box = cards[static_cast<std::size_t>(card)];
    return {box.left + 16, box.bottom - 108, box.right - 16, box.bottom - 16};
  }
  constexpr Rect start() const {
    return Rect::at({(size.x - start_size.x) / 2, size.y - start_lift - start_size.y}, start_size);
  }
  constexpr Vec2 coin_counter() const { return {size.x - 170, 76}; }
  constexpr Vec2 header() const { return {size.x / 2, 76}; }
  // The header keeps clear of the Back button on its left and the coins on its right.
  constexpr double header_width() const { return size.x - 2 * 420; }

  Vec2 size;
  std::array<Rect, boost_row_count> cards{};
};

}  // namespace parvaz
