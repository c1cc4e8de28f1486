// The two buttons of the repair offer: where they lie and how they look.
#pragma once

#include "core/text/label.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;

enum class RepairBy { coin, video };

// The buttons are designed larger, and shown at this scale.
inline constexpr double repair_button_scale = 0.58;
inline constexpr Vec2 repair_button_size{380, 124};

// Side by side near the top of the GUI, the coins on the left.
constexpr Vec2 repair_button_centre(RepairBy way, Vec2 gui_size) {
  constexpr double gap = 20;
  constexpr double offset = (repair_button_size.x + gap) / 2 * repair_button_scale;
  return gui_size / 2 + Vec2{way == RepairBy::coin ? -offset : offset, -370};
}

// Larger than the button, for a player who is busy flying.
constexpr Rect repair_touch_area(RepairBy way, Vec2 gui_size) {
  return Rect::around(repair_button_centre(way, gui_size),
                      repair_button_size * repair_button_scale * Vec2{1.15, 1.3});
}

struct RepairButtonLook {
  RepairBy way;
  bool enabled;
  bool flashing;
  int price;     // of the coin button
  double pulse;  // 0 to 1
};

void draw_repair_button(Canvas& canvas, Vec2 gui_size, const RepairButtonLook& look);

}  // namespace parvaz
