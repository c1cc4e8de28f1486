#pragma once

#include <array>
#include <optional>

#include "engine/gfx/shapes.hpp"
#include "flight/cockpit/cockpit_layout.hpp"

namespace parvaz {

class Canvas;
class Game;
class ThrottleLever;
struct ButtonRow;

inline constexpr int press_flash_frames = 10;

// What a button shows beyond its plate.
struct ButtonLook {
  bool usable = false;
  int flash = 0;  // frames left
  bool glowing = false;
  bool returns_control = false;  // the glide button, while its bomb is steered
  std::optional<int> count;
  double progress = 0;      // of its bar
  bool topping_up = false;  // the bar is a refill that nobody has to wait for, and is drawn paler
};

// Draws the cockpit. Plates, icons and the lever's track are recorded once, each round its own origin, so a
// change of the screen's size rebuilds nothing.
class CockpitPicture {
 public:
  struct Frame {
    Game& game;
    Canvas& canvas;
    int age;
    bool frozen;
  };

  CockpitPicture();

  // `lift_off` is where the take-off key would put the lever, if it would.
  void draw_lever(const Frame& frame, const ThrottleLever& lever, std::optional<int> lift_off) const;
  void draw_button(const Frame& frame, const ButtonRow& row, const ButtonLook& look) const;
  void draw_land_button(const Frame& frame, bool auto_landing, int flash) const;

 private:
  std::array<Mesh, cockpit_button_count> plates;
  Mesh return_plate;
  Mesh lever_track;
};

}  // namespace parvaz
