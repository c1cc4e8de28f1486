/*
 * Fits the GUI into the window; resize settles the size and the viewport that both conversions
 * use.
 */
#include "engine/platform/screen.hpp"

namespace parvaz {

void Screen::resize(int pixel_width, int pixel_height) {
  // At least 1, because the height is a divisor below.
  window_width = std::max(pixel_width, 1);
  window_height = std::max(pixel_height, 1);
  const double width = window_width;
  const double height = window_height;

  // A 2400 by 1080 window gets a GUI 2400 wide and no bars. At 1600 by 1200 the GUI stays 1920
  // wide and is shown 900 pixels high, with bars of 150.
  gui = {std::max(smallest_gui.x, std::round(width * smallest_gui.y / height)), smallest_gui.y};
  const double shown_height =
      gui.x > smallest_gui.x ? height : std::clamp(std::round(width * gui.y / gui.x), 1.0, height);
  port = Rect::at({0, std::floor((height - shown_height) / 2)}, {width, shown_height});
}

Vec2 Screen::to_gui(Vec2 pixel) const {
  return (pixel - port.top_left()) * Vec2{gui.x / port.width(), gui.y / port.height()};
}

Vec2 Screen::to_pixels(Vec2 gui_point) const {
  return port.top_left() + gui_point * Vec2{port.width() / gui.x, port.height() / gui.y};
}

}  // namespace parvaz
