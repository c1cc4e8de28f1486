// Where everything of the duel lobby stands: a 1920 by 1080 canvas, scaled and centred in the GUI. Pure
// arithmetic, which the tests and the test pilot use to find the buttons.
#pragma once

#include <algorithm>

#include "engine/geometry.hpp"

namespace parvaz {

// Maps design coordinates on the 1920 by 1080 canvas to GUI coordinates by one scale, `wk`, and an
// offset that centres the result. The smaller ratio wins, so the canvas fits whole: a GUI of 2400
// by 1080 gives a scale of 1 and an offset of (240, 0).
struct LobbyLayout {
  explicit LobbyLayout(Vec2 gui)
      : wk(std::min(gui.y / 1080, gui.x / 1920)),
        offset{(gui.x - 1920 * wk) / 2, (gui.y - 1080 * wk) / 2},
        touch_size(0.062 * gui.y),
        back{18 * wk, 22 * wk, 196 * wk, 72 * wk},
        search_bar(at({500, 96, 1420, 168})),
        search_button(at({1190, 102, 1404, 162})),
        fuel_box(at({1450, 96, 1880, 168})),
        opponent_panel(at({40, 188, 800, 858})),
        player_panel(at({1120, 188, 1880, 858})),
        slot1(at({1120 + 24, 188 + 384, 1120 + 372, 188 + 500})),
        slot2(at({1880 - 372, 188 + 384, 1880 - 24, 188 + 500})),
        tip_box(at({40, 884, 630, 1004})),
        battle_button(at({660, 884, 1260, 1004})),
        cost_box(at({1290, 884, 1880, 1004})),
        picker_panel(at({120, 80, 1800, 1010})),
        picker_header(touch_size + 26 * wk),
        picker_pad(18 * wk) {
    const double close_size = touch_size;
    picker_close = {picker_panel.right - 14 * wk - close_size, picker_panel.top + 14 * wk,
                    picker_panel.right - 14 * wk, picker_panel.top + 14 * wk + close_size};
  }

  Vec2 at(Vec2 design) const { return offset + design * wk; }
  Rect at(const Rect& design) const {
    return box_between(at(design.top_left()), at(Vec2{design.right, design.bottom}));
  }
  double size(double design) const { return design * wk; }

  Rect search_hit() const { return search_button.grown(touch_size / 4); }
  Rect battle_hit() const { return battle_button.grown(0.15 * touch_size); }

  double picker_cell_width() const { return (picker_panel.width() - 7 * picker_pad) / 6; }
  double picker_cell_height() const { return 1.25 * picker_cell_width(); }
  double picker_grid_top() const { return picker_panel.top + picker_header; }
  double picker_visible() const { return picker_panel.bottom - picker_pad - picker_grid_top(); }
  // Cells run left to right in rows of six: index 8 is row 1, column 2. Scrolling moves the row
  // up, so a cell may lie outside the visible band.
  Rect picker_cell(int index, double scroll) const {
    const double w = picker_cell_width(), h = picker_cell_height();
    const int row = index / 6, column = index % 6;
    const Vec2 corner{picker_panel.left + picker_pad + column * (w + picker_pad),
                      picker_grid_top() - scroll + row * (h + picker_pad)};
    return Rect::at(corner, {w, h});
  }
  double picker_max_scroll(int count) const {
    // Integer division rounds the rows up, so 13 jets take 3 rows. Each row counts with the
    // padding below it, which leaves a gap under the last row at full scroll.
    const double content = ((count + 5) / 6) * (picker_cell_height() + picker_pad);
    return std::max(0.0, content - picker_visible());
  }

  // The scale, offset and touch size must stay declared ahead of the rectangles: members are
  // initialised in the order of declaration, and the rectangles are computed from them.
  double wk;
  Vec2 offset;
  // Follows the GUI height alone, not `wk`, so touch targets keep their size on a narrow GUI where
  // the canvas shrinks.
  double touch_size;
  Rect back;
  Rect search_bar, search_button, fuel_box, opponent_panel, player_panel, slot1, slot2, tip_box,
      battle_button, cost_box, picker_panel;
  double picker_header;
  double picker_pad;
  Rect picker_close;
};

}  // namespace parvaz
