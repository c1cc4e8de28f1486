#include "campaign/objectives/objective_screens.hpp"

#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr Vec2 screen_offset{400, 240};  // from the view's top left

}  // namespace

void open_objective_screen(Game& game, Kind screen) {
  World& world = game.world;
  if (!world.exists(screen)) world.spawn(screen, world.view.top_left() + screen_offset);
}

}  // namespace parvaz
