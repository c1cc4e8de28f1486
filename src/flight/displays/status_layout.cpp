/*
 * Works out where the status panels lie for a given GUI size. The top row is laid out for the
 * smallest GUI and shifted to stay in the middle, while the pause button hangs from the right
 * edge.
 */
#include "flight/displays/status_layout.hpp"

#include "engine/platform/screen.hpp"
#include "flight/cockpit/cockpit_layout.hpp"

namespace parvaz {
namespace {

constexpr double top_row_y = 92;
constexpr double panel_height = 64;
constexpr double banner_y = 181;
constexpr double banner_height = 60;
constexpr double banner_clearance = 14;

}  // namespace

StatusLayout::StatusLayout(Vec2 gui_size) {
  // Half the extra width: a GUI 200 wider than the smallest moves the row by 100.
  const double to_middle = (gui_size.x - Screen::smallest_gui.x) / 2;
  const auto panel = [&](double x, double width) {
    return Rect::around({x + to_middle, top_row_y}, {width, panel_height});
  };
  targets = panel(497, 170);
  reward = panel(780, 170);
  fuel = panel(814, 240);
  health = panel(1143, 380);
  clock = panel(1448, 170);
  lives = panel(1677, 150);
  pause = Rect::around({gui_size.x - 96, 78}, {108, 108});

  banner_centre = 1248 + to_middle;
  // Reads `pause`, so it has to come after it is set.
  banner_room = {land_button_place(gui_size).box().right + banner_clearance, banner_y - banner_height / 2,
                 pause.left - banner_clearance, banner_y + banner_height / 2};
}

// A text 400 wide asks for 520. The width is cut to the room, and a banner that would start left
// of the room is pushed right.
Rect StatusLayout::banner(double text_width) const {
  const double width = std::min(text_width + banner_padding, banner_room.width());
  const double left = std::max(banner_centre - width / 2, banner_room.left);
  return {left, banner_room.top, left + width, banner_room.bottom};
}

}  // namespace parvaz
