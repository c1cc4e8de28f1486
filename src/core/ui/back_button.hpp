// The Back button in the top-left corner of every full screen. The Back key works it too.
#pragma once

#include <optional>

#include "engine/geometry.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Canvas;
class Game;

inline constexpr Rect back_button_box{30, 40, 270, 112};

// For the screen's step. When the button is pressed it clicks, leaves for `target` (or, without one, back
// through the room history) and answers true.
bool back_button_check(Game& game, std::optional<Room> target = std::nullopt);
// The same for a button somewhere else.
bool back_button_check(Game& game, const Rect& box);

// In GUI units.
void back_button_draw(Game& game, Canvas& canvas, const Rect& box = back_button_box);

}  // namespace parvaz
