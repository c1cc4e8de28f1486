// What is laid over a screen: its dimming, the wait for a room, and short notices.
#pragma once

#include "core/ui/text.hpp"
#include "engine/clock.hpp"

namespace parvaz {

// Black over everything in view.
void ui_dim(Canvas& canvas, double opacity);
// Darkens a backdrop for the plates of a screen, more so behind its title.
void ui_screen_shade(Canvas& canvas, double opacity = 0.35, double at_top = 0.55);
// The airfield of the menus under that shade, covering the view.
void ui_menu_backdrop(Canvas& canvas);

enum class SpinnerShape { dots, spokes };

// Twelve marks with a bright head and a fading trail. Dots turn clockwise, one place in four frames; spokes
// turn the other way, twice as fast.
void ui_spinner(Shapes& shapes, Vec2 centre, double radius, double frame, Color color = Palette::gold,
                SpinnerShape shape = SpinnerShape::dots);

// Covers the view with a dark sheet, a spinner and the word for loading.
void ui_loading_overlay(Canvas& canvas, double frame, double opacity = 1,
                        const Label& label = "در حال بارگذاری...");

// A notice that shows for a while and fades over its last 20 frames. A new one replaces the old.
class Toast {
 public:
  void show(Label message, Color accent = Palette::red, int frames = 2 * frames_per_second);
  void step() { frames_left = std::max(0, frames_left - 1); }
  void hide() { frames_left = 0; }

  bool showing() const { return frames_left > 0; }
  double opacity() const;
  const Label& message() const { return text; }

  // Centred, 130 units above the bottom of the view.
  void draw(Canvas& canvas) const;
  // The box widens for a long text.
  void draw(Canvas& canvas, const Rect& box) const;

 private:
  Label text;
  Color color;
  int frames_left = 0;
};

}  // namespace parvaz
