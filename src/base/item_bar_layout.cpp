/*
 * Works the bar out from the bottom of the GUI upward, in units of `k`, and keeps the result in
 * the game's state until the GUI changes size.
 */
#include "base/item_bar_layout.hpp"

#include <algorithm>

#include "engine/game.hpp"
#include "engine/platform/screen.hpp"

namespace parvaz {
namespace {

constexpr double design_height = 1080;
constexpr int tabs = 6;
constexpr int cards = 11;

struct KeptItemBarLayout {
  ItemBarLayout layout;
  bool made = false;
};

}  // namespace

bool ItemBarLayout::item_hit(Vec2 point, Vec2 card_centre) const {
  return std::abs(point.x - card_centre.x) <= cw / 2 && std::abs(point.y - card_centre.y) <= ch / 2;
}

bool ItemBarLayout::tab_hit(Vec2 point, int tab) const {
  return std::abs(point.x - tab_x(tab)) <= tw / 2 && point.y >= tab_y1 - 6 * k && point.y <= tab_y2 + 4 * k;
}

ItemBarLayout item_bar_layout(Vec2 gui) {
  ItemBarLayout bar{.gui = gui, .k = std::max(0.01, gui.y / design_height)};
  const double k = bar.k;
  bar.panel_h = 300 * k;
  bar.py1 = gui.y - bar.panel_h;
  bar.tab_h = 58 * k;
  bar.tab_y1 = bar.py1 + 14 * k;
  bar.tab_y2 = bar.tab_y1 + bar.tab_h;
  bar.tgap = 12 * k;
  // Six tabs of 250 k, or narrower when the GUI is too narrow for them. At 1920 by 1080 the room
  // allows 286, so 250 holds and tab 0 is centred at 960 + 780 - 125 = 1615.
  bar.tw = std::min(250 * k, (gui.x - 140 * k - (tabs - 1) * bar.tgap) / tabs);
  bar.t_right = gui.x / 2 + (tabs * bar.tw + (tabs - 1) * bar.tgap) / 2 - bar.tw / 2;
  bar.gap = 10 * k;
  // Likewise for eleven cards: 154 would fit, 150 is used, and card 0 is centred at x = 1760.
  bar.cw = std::min(150 * k, (gui.x - 120 * k - (cards - 1) * bar.gap) / cards);
  bar.ch = std::min(196 * k, gui.y - (bar.tab_y2 + 12 * k) - 12 * k);
  bar.cy = bar.tab_y2 + 12 * k + bar.ch / 2;
  bar.x_right = gui.x / 2 + (cards * bar.cw + (cards - 1) * bar.gap) / 2 - bar.cw / 2;
  return bar;
}

const ItemBarLayout& item_bar_layout(Game& game) {
  KeptItemBarLayout& kept = game.state<KeptItemBarLayout>();
  const Vec2 gui = game.screen.gui_size();
  // Overwritten in place, so a reference handed out earlier shows the new layout.
  if (!kept.made || kept.layout.gui != gui) kept = {item_bar_layout(gui), true};
  return kept.layout;
}

}  // namespace parvaz
