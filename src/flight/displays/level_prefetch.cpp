#include "flight/displays/level_prefetch.hpp"

#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// The texture groups of the explosions, projectiles, soldiers, fighters, parachutes and ruins, and of
// the ejection and the red veil.
constexpr std::string_view spawned_later[]{"effects",     "munitions", "enemy_missiles",
                                           "ground_fire", "soldiers",  "enemy_fighters",
                                           "flight",      "targets",   "mission"};

}  // namespace

void level_prefetch(Game& game) {
  const auto fetch = [&](SpriteName name) {
    if (game.sprites.find(name)) game.sprites.prefetch(name, WantedFor::this_room);
  };
  for (const Instance& instance : game.world.all()) fetch(instance.sprite);
  for (const Layer& layer : game.world.layers) fetch(layer.sprite);
  for (const std::string_view group : spawned_later) game.sprites.request_group(group, WantedFor::this_room);
}

}  // namespace parvaz
