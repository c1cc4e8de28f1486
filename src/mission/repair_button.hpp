// The two buttons of the repair offer: where they lie and how they look.
#pragma once

#include "engine/geometry.hpp"
#include "flight/cockpit/cockpit_layout.hpp"

namespace parvaz {

class Canvas;

enum class RepairBy { coin, video };

// The buttons are designed larger, and shown at this scale.
inline constexpr double repair_button_scale = 0.58;
inline constexpr Vec2 repair_button_size{380, 124};

// Larger than a button, for a player who is busy flying.
inline constexpr Vec2 repair_touch_size = repair_button_size * repair_button_scale * Vec2{1.15, 1.3};

// Side by side near the top of the GUI, the coins on the left. The landing button lies at the same place, so
// they part for it: a tap that asks to land must not buy a repair.
constexpr Vec2 repair_button_centre(RepairBy way, Vec2 gui_size, bool landing_button_shown = false) {
  constexpr double gap = 20;
  const double landing_reach = land_button_place(gui_size).radius * ControlPlace::ctl_hit_scale;
  const double offset = landing_button_shown ? landing_reach + repair_touch_size.x / 2 + 1
                                             : (repair_button_size.x + gap) / 2 * repair_button_scale;
  return gui_size / 2 + Vec2{way == RepairBy::coin ? -offset : offset, -370};
}

struct RepairButtonLook {
  RepairBy way;
  bool enabled;
  bool flashing;
  int price;     // of the coin button
  double pulse;  // 0 to 1
};

void draw_repair_button(Canvas& canvas, Vec2 centre, const RepairButtonLook& look);

}  // namespace parvaz
