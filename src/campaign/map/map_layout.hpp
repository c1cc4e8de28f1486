// Where things lie on the level map's screen.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// The screen is designed 779 units high; this many GUI units make one design unit.
inline constexpr double ks = 1080.0 / 779;

// The parts of the level panel, in design units from its top-left corner.
struct LevelPanelLayout {
  static constexpr Vec2 size{262, 593};
  static constexpr double pad = 18;
  static constexpr Rect button{24, 520, size.x - 24, 572};
  static constexpr Rect star_strip{pad, 477, size.x - pad, 500};  // of an open level
  static constexpr Vec2 lock_centre{size.x / 2, 232};             // of a locked one
  static constexpr double lock_radius = 44;

  double number_y;
  double title_y;
  Rect description;
  Rect tab;
  Rect star_box;
  Rect first_row;
  double row_step;

  static constexpr Rect band(double top, double bottom) { return {pad, top, size.x - pad, bottom}; }
  constexpr Rect row(int index) const { return first_row.moved({0, index * row_step}); }
};

inline constexpr LevelPanelLayout lay_open{.number_y = 50,
                                           .title_y = 100,
                                           .description = LevelPanelLayout::band(126, 237),
                                           .tab = LevelPanelLayout::band(243, 275),
                                           .star_box = LevelPanelLayout::band(275, 327),
                                           .first_row = LevelPanelLayout::band(333, 375),
                                           .row_step = 48};
inline constexpr LevelPanelLayout lay_lock{.number_y = 40,
                                           .title_y = 87,
                                           .description = LevelPanelLayout::band(110, 176),
                                           .tab = LevelPanelLayout::band(294, 322),
                                           .star_box = LevelPanelLayout::band(322, 360),
                                           .first_row = LevelPanelLayout::band(367, 408),
                                           .row_step = 46};

// The whole screen, in GUI units.
struct MapLayout {
  static constexpr double header_bottom = 110 * ks;  // no drag begins above this
  static constexpr Vec2 panel_size = LevelPanelLayout::size * ks;
  static constexpr double minimap_width = 170 * ks;

  Vec2 gui;
  double panel_t = 1;  // 0 with the panel beyond the right edge, 1 with it in place

  constexpr Rect panel() const {
    const double slide = (1 - panel_t) * (panel_size.x + 40 * ks);
    return Rect::at({gui.x - 16 * ks - panel_size.x + slide, 112 * ks}, panel_size);
  }
  constexpr Rect on_panel(const Rect& part) const {
    return Rect::at(panel().top_left() + part.top_left() * ks, part.size() * ks);
  }
  // Row 0 is easy.
  constexpr Rect difficulty_row(int row) const { return on_panel(lay_open.row(row)); }
  constexpr Rect start_button() const { return on_panel(LevelPanelLayout::button); }

  // The middle of what the panel leaves free, where the camera brings the selected level.
  constexpr Vec2 focus() const { return {(gui.x - panel_size.x - 32 * ks) / 2, 0.52 * gui.y}; }

  constexpr Rect minimap(Vec2 map_size) const {
    const Vec2 size = map_size * (minimap_width / map_size.x);
    return Rect::at({16 * ks, gui.y - 66 * ks - size.y}, size);
  }
  constexpr Vec2 header_centre() const { return {gui.x / 2, 82 * ks}; }
  constexpr Vec2 star_chip_corner() const { return {16 * ks, gui.y - 52 * ks}; }
  constexpr Rect toast() const { return Rect::around({gui.x / 2, 122 * ks}, Vec2{340, 40} * ks); }
  constexpr Vec2 loading_centre() const { return {gui.x / 2, gui.y / 2 - 20 * ks}; }
};

}  // namespace parvaz
