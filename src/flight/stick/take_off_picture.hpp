#pragma once

#include "core/text/label.hpp"
#include "engine/gfx/shapes.hpp"

namespace parvaz {

class Canvas;

inline constexpr double take_off_button_height = 130;  // of its centre, above the bottom of the GUI

constexpr Vec2 take_off_button_centre(Vec2 gui_size, double above_bottom = take_off_button_height) {
  return {gui_size.x / 2, gui_size.y - above_bottom};
}

// The looks of the take-off buttons, in GUI units about the button's centre. Times are milliseconds.
class TakeOffPicture {
 public:
  static constexpr double radius = 96;

  TakeOffPicture();

  // It pops in during the first moments of its `age`, then beats and beckons by the clock.
  void draw_ready(Canvas& canvas, double age, double now) const;
  // The flash of a tap; nothing once that is over.
  static void draw_burst(Canvas& canvas, double age);
  void draw_older(Canvas& canvas) const;

 private:
  void draw_texts(Canvas& canvas, double now, double beat) const;

  Mesh plate;  // 100 units from its centre to each side
  Label title{"پرواز"};
  Label hint{"برای پرواز لمس کنید"};
};

}  // namespace parvaz
