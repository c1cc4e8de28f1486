// Where things stand in the settings window and its three popups. Each is measured from its own top left
// corner, and is centred on the screen.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

// Line heights.
inline constexpr double settings_small_text = 23;
inline constexpr double settings_label_text = 34;
inline constexpr double settings_button_text = 30;

// From the edge of a block or row to what it holds.
inline constexpr double settings_inset = 28;

// Everything in the row follows from its box. For the music row, {500, 128, 1196, 298}, the
// controls are centred on y = 128 + 122 = 250 and the label on y = 174.
struct VolumeRowLayout {
  Rect box;

  constexpr Vec2 label() const { return {box.right - settings_inset, box.top + 46}; }
  // Half its height of 44 is taken off the label's y, so the badge is centred on the label's line.
  constexpr Rect badge() const { return Rect::at({box.left + settings_inset, label().y - 22}, {104, 44}); }
  // The extra 28 is half the button's 56, which puts its left edge on the inset, in line with the
  // badge.
  constexpr Rect minus() const { return step_button(box.left + settings_inset + 28); }
  constexpr Rect plus() const { return step_button(box.right - settings_inset - 28); }
  constexpr Rect track() const { return {box.left + 110, control_y() - 8, box.right - 110, control_y() + 8}; }
  // Where a touch takes hold of the slider.
  constexpr Rect grip() const {
    // Reaches past the track but must stay clear of the step buttons, as one press is tested
    // against all three. In the music row it spans 586 to 1110, while minus ends at 584 and plus
    // starts at 1112.
    return {track().left - 24, control_y() - 38, track().right + 24, control_y() + 38};
  }

 private:
  constexpr double control_y() const { return box.top + 122; }
  constexpr Rect step_button(double x) const { return Rect::around({x, control_y()}, {56, 56}); }
};

struct SwitchRowLayout {
  Rect box;

  constexpr Vec2 label() const { return {box.right - settings_inset, box.centre().y}; }
  constexpr Rect toggle() const {
    return Rect::at({box.left + settings_inset, box.centre().y - 29}, {124, 58});
  }
  // Larger than the drawn switch by 10 at each side and 14 above and below, so a near miss still
  // counts.
  constexpr Rect reach() const { return Rect::around(toggle().centre(), toggle().size() + Vec2{20, 28}); }
};

// Two columns, 44 to 464 and 500 to 1196, with the same margin of 44 left and right. Blocks in a
// column are 20 apart and both columns end at 768, so a change of one height moves everything
// below it.
struct SettingsLayout {
  static constexpr Vec2 size{1240, 800};
  static constexpr Vec2 title{620, 62};
  static constexpr Rect close = Rect::around({1178, 62}, {60, 60});

  static constexpr Rect profile_block{44, 128, 464, 418};
  static constexpr Vec2 profile_label{254, 152};
  static constexpr Vec2 avatar{254, 228};
  static constexpr double avatar_radius = 50;
  static constexpr Vec2 name{254, 312};
  static constexpr Rect rename{72, 346, 248, 400};
  static constexpr Rect choose_avatar{260, 346, 436, 400};

  static constexpr Rect recovery_block{44, 438, 464, 768};
  static constexpr Vec2 recovery_title{254, 474};
  static constexpr Rect recovery_text{124, 506, 384, 584};  // narrow enough for two even lines
  static constexpr Rect get_code{72, 596, 436, 654};
  static constexpr Rect restore{72, 670, 436, 728};

  static constexpr VolumeRowLayout music{{500, 128, 1196, 298}};
  static constexpr VolumeRowLayout effects{{500, 318, 1196, 488}};
  static constexpr SwitchRowLayout zoom{{500, 508, 1196, 628}};
  static constexpr SwitchRowLayout aiming_mark{{500, 648, 1196, 768}};
};

// The content width leaves 40 at each side of 640, which is where the fields and wide buttons of
// the derived layouts begin and end.
struct SubPopupLayout {
  static constexpr double width = 640;
  static constexpr double middle = width / 2;
  static constexpr double content_width = 560;
  static constexpr Vec2 title{middle, 52};
  static constexpr Rect close = Rect::around({width - 50, 50}, {52, 52});
};

struct RenameLayout : SubPopupLayout {
  static constexpr double height = 350;
  static constexpr double top_above_keyboard = 14;  // on the screen
  static constexpr Rect field{40, 112, 600, 176};
  static constexpr Vec2 counter{62, 144};
  static constexpr Vec2 message{middle, 212};
  static constexpr Rect save{40, 250, 600, 314};
};

struct TransferCodeLayout : SubPopupLayout {
  static constexpr double height = 540;
  static constexpr Rect box{40, 112, 600, 392};
  static constexpr Vec2 account_label{middle, 148};
  static constexpr Vec2 divider{middle, 246};
  static constexpr Vec2 link_label{middle, 288};
  // An offset, not a place: added to the two labels it puts the codes at y = 198 and y = 338, on
  // either side of the divider.
  static constexpr Vec2 code_below_label{0, 50};
  static constexpr Vec2 expiry{middle, 422};
  static constexpr Rect hide{40, 450, 600, 510};
};

struct RestoreLayout : SubPopupLayout {
  static constexpr double height = 440;
  static constexpr Rect account_field{40, 112, 600, 176};
  static constexpr Rect link_field{40, 196, 600, 260};
  // Stands in the gap between the link field, which ends at 260, and the button, which starts at
  // 334.
  static constexpr Vec2 message{middle, 296};
  static constexpr Rect confirm{40, 334, 600, 398};
};

}  // namespace parvaz
