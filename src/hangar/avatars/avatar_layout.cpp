/*
 * Turns a GUI size into places for the title, tabs, panel, grid and scrollbar, and works out card
 * boxes from them on demand. The constructor goes from the top down, taking the grid from the
 * panel and the columns and card width from the grid. Hit testing and content height both go
 * through card(), so they agree with what is drawn.
 */
#include "hangar/avatars/avatar_layout.hpp"

namespace parvaz {
namespace {

constexpr Vec2 tab_size{210, 58};
constexpr double tab_gap = 14;
constexpr double tabs_top = 146;
constexpr double panel_padding = 24;
constexpr double scrollbar_lane = 28;
constexpr double ideal_card_width = 190;
constexpr int least_columns = 5;

}  // namespace

AvatarLayout::AvatarLayout(Vec2 gui) : title{gui.x / 2, 85} {
  const double tab_pitch = tab_size.x + tab_gap;
  double left = (gui.x - static_cast<double>(tabs.size()) * tab_pitch + tab_gap) / 2;
  for (Rect& tab : tabs) {
    tab = Rect::at({left, tabs_top}, tab_size);
    left += tab_pitch;
  }

  panel = {40, tabs_top + tab_size.y + 26, gui.x - 40, gui.y - 30};
  grid = panel.grown(-panel_padding);
  grid.right -= scrollbar_lane;
  scrollbar = Rect::at({grid.right + 10, grid.top}, {8, grid.height()});
  // Cards are stretched to fill the row: a grid 1764 wide gives (1764 + 16) / 206, cut down to 8
  // columns, of 206.5 each.
  columns =
      std::max(least_columns, static_cast<int>((grid.width() + card_gap) / (ideal_card_width + card_gap)));
  card_width = (grid.width() - card_gap * (columns - 1)) / columns;
}

Rect AvatarLayout::card(int index) const {
  const int row = index / columns;
  return Rect::at({index % columns * (card_width + card_gap), row * (card_height + card_gap)},
                  {card_width, card_height});
}

std::optional<int> AvatarLayout::card_at(Vec2 point, int count) const {
  for (int index = 0; index < count; ++index) {
    if (card(index).contains(point)) return index;
  }
  return std::nullopt;
}

double AvatarLayout::content_height(int count) const {
  return count > 0 ? card(count - 1).bottom : 0;
}

}  // namespace parvaz
