// How the base editor's bar looks: its panel, tabs and cards, the top bar with the coins left, and the
// camera's chevrons. Each draws in GUI units at once.
#pragma once

#include "base/item_bar_layout.hpp"
#include "core/text/label.hpp"
#include "engine/asset_name.hpp"

namespace parvaz {

class Canvas;

void draw_bar_panel(Canvas& canvas, const ItemBarLayout& bar);
// `time` in frames: the active tab's glow pulses with it.
void draw_bar_tab(Canvas& canvas, const ItemBarLayout& bar, int index, const Label& label, bool active,
                  double time);

struct CardLook {
  SpriteName sprite;
  const Label& label;
  int stock = 0;
  int price = 0;
  int coins_left = 0;
  bool selected = false;
};
// At full strength when the stock lasts and the coins left cover the price; dimmed and greyed otherwise.
void draw_item_card(Canvas& canvas, const ItemBarLayout& bar, const CardLook& look, Vec2 centre);

void draw_top_bar(Canvas& canvas, const ItemBarLayout& bar, int coins_left, int main_items);
// `direction` -1 points right, 1 points left.
void draw_bar_chevron(Canvas& canvas, const ItemBarLayout& bar, Vec2 centre, int direction,
                      double brightness);

}  // namespace parvaz
