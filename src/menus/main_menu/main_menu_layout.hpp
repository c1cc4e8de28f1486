// Where the main menu's buttons stand, by their centres. The room is 1920 by 1080; a wider screen shows more
// of the backdrop on both sides.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

struct MainMenuLayout {
  static constexpr Vec2 size{1920, 1080};

  // The bottom bar. Both of its ends have room for one more button.
  static constexpr Vec2 start{960, 976};
  static constexpr Vec2 hangar{480, 962};
  static constexpr Vec2 about{300, 962};
  static constexpr Vec2 leaderboard{1440, 962};
  static constexpr Vec2 settings{1620, 962};

  // The columns down both sides, four buttons each.
  static constexpr Vec2 left_column(int row) { return {116, 282.0 + 170 * row}; }
  static constexpr Vec2 right_column(int row) { return {1804, 282.0 + 170 * row}; }

  // The notice of a room that is not built, above the bottom bar rather than over the start button.
  static constexpr double door_toast_height = 0.76;

  static constexpr Rect header{40, 22, 920, 190};
  // The header's avatar: a portrait drawn 128 units square, at 1.08 times that, left of the name at x 232
  // and within the plate's 168 units, frame and edit mark included.
  static constexpr Vec2 avatar{132, 106};
  static constexpr double avatar_picture = 128;
  static constexpr double avatar_scale = 1.08;
  static constexpr double avatar_radius = avatar_picture * avatar_scale / 2;
  static constexpr Vec2 name{232, 110};  // its left end

  // A place in the room as a point of the GUI.
  static constexpr Vec2 on_gui(Vec2 place, Vec2 gui_size) { return place + (gui_size - size) / 2; }
};

inline constexpr Vec2 squadron_place = MainMenuLayout::left_column(0);
inline constexpr Vec2 photo_page_place = MainMenuLayout::right_column(1);
inline constexpr Vec2 channel_place = MainMenuLayout::right_column(2);
inline constexpr Vec2 rate_place = MainMenuLayout::right_column(3) - Vec2{0, 30};  // its caption is tall

constexpr Rect about_panel_box(const Rect& gui) {
  return Rect::around(gui.centre(), {1040, 800});
}

}  // namespace parvaz
