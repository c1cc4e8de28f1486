/*
 * Turns the menu's shared clock into one widget's eased slide; without the start button it answers
 * before reading that clock.
 */
#include "core/ui/intro.hpp"

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

double ui_intro_progress(Game& game, double delay, double duration) {
  if (!game.world.exists(Kind::play_obj_min_1)) return 1;
  return ui_ease_in_place(game.state<MenuState>().ui_intro_timer, delay, duration);
}

}  // namespace parvaz
