#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// Maps the window's pixels to GUI units. The GUI is 1080 units high and at least 1920 wide: a wider window
// shows more, a narrower one gets bars above and below.
class Screen {
 public:
  static constexpr Vec2 smallest_gui{1920, 1080};

  explicit Screen(int pixel_width = 1920, int pixel_height = 1080) { resize(pixel_width, pixel_height); }

  void resize(int pixel_width, int pixel_height);

  int width() const { return window_width; }
  int height() const { return window_height; }
  // In whole units.
  Vec2 gui_size() const { return gui; }
  Rect gui_bounds() const { return Rect::at({}, gui); }
  // The whole pixels that show the GUI, counted from the window's top left.
  Rect viewport() const { return port; }
  double pixels_per_unit() const { return port.height() / gui.y; }

  Vec2 to_gui(Vec2 pixel) const;
  Vec2 to_pixels(Vec2 gui_point) const;

 private:
  int window_width = 0;
  int window_height = 0;
  Vec2 gui;
  Rect port;
};

}  // namespace parvaz
