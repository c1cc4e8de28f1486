#include "core/ui/intro.hpp"

#include "core/menu_state.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"

namespace parvaz {

double ui_intro_progress(Game& game, double delay, double duration) {
  return ui_ease_in_place(game.state<MenuState>().ui_intro_timer, delay, duration);
}

}  // namespace parvaz
