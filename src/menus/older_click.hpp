#pragma once

#include "core/sounds.hpp"

namespace parvaz {

// The click of the placed picture buttons; the full screens use `play_click_sfx`.
inline void play_older_click(Game& game) {
  play_sfx(game, "click_sound"_sound, 1);
}

}  // namespace parvaz
