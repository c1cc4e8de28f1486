#pragma once

#include "core/ui/easing.hpp"
#include "menus/modes/mode_cards.hpp"

namespace parvaz {

// All that changes about a card while the screen is open.
struct ModeCardMotion {
  UiAppear appear;
  UiPressScale press;
  bool held = false;
  bool selected = false;
  double bob_phase = 0;  // of the badge, in radians
};

void draw_mode_card(Canvas& canvas, const ModeCard& card, const Rect& box, const ModeCardMotion& motion,
                    int anim_time);

}  // namespace parvaz
