// Where the base editor's item bar lies: a panel across the bottom of the screen, a row of six tabs and under
// it a row of eleven cards, both centred and counted from the right. All in GUI units.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Game;

struct ItemBarLayout {
  Vec2 gui;      // the GUI size it was worked out for
  double k = 1;  // GUI height / 1080, at least 0.01
  double panel_h = 0;
  double py1 = 0;  // top of the panel
  double tab_h = 0;
  double tab_y1 = 0;
  double tab_y2 = 0;
  double tgap = 0;
  double tw = 0;       // tab width
  double t_right = 0;  // centre x of tab 0
  double gap = 0;
  double cw = 0;       // card width
  double ch = 0;       // card height
  double cy = 0;       // centre y of the cards
  double x_right = 0;  // centre x of card 0

  double slot_x(int slot) const { return x_right - slot * (cw + gap); }
  double tab_x(int tab) const { return t_right - tab * (tw + tgap); }
  Rect card_box(int slot) const { return Rect::around({slot_x(slot), cy}, {cw, ch}); }
  Rect tab_box(int tab) const { return {tab_x(tab) - tw / 2, tab_y1, tab_x(tab) + tw / 2, tab_y2}; }
  // Edges included. A tab's touch area reaches a little above and below it.
  bool item_hit(Vec2 point, Vec2 card_centre) const;
  bool tab_hit(Vec2 point, int tab) const;
};

ItemBarLayout item_bar_layout(Vec2 gui);
// The same, kept while the GUI keeps its size.
const ItemBarLayout& item_bar_layout(Game& game);

}  // namespace parvaz
