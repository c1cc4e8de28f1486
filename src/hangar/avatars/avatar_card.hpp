#pragma once

#include "engine/geometry.hpp"
#include "hangar/avatars/avatar_rules.hpp"

namespace parvaz {

class Canvas;

struct AvatarCard {
  AvatarInfo avatar;
  AvatarStanding standing = AvatarStanding::owned;
  Rect box;
  double pulse = 0;  // swings between 0 and 1
  double flash = 0;  // 1 when it has just been selected
  bool pressed = false;
};

// The picture in its ring, its marks, and the strip that says what a tap would do.
void draw_avatar_card(Canvas& canvas, const AvatarCard& card);

}  // namespace parvaz
