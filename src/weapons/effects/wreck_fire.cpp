/*
 * Keeps burning wrecks in a pool held in the game's state, so that they are reused rather than
 * spawned anew. A caller takes one from `get_destro` and calls `ignite`; `on_step` then feeds it
 * particles and counts down, and `deactivate` parks it again.
 */
#include "weapons/effects/wreck_fire.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/pool.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

constexpr int scrap_frames = 13;
constexpr double scrap_depth = 50;
// Pixels round the view. A wreck further off makes no particles, and has its smoke again before it is seen.
constexpr double kindling_margin = 700;

struct WreckFires {
  Pool<WreckFire, 30> pool{Kind::destro_car};
};

}  // namespace

WreckFire::WreckFire(const Spawn& spawn) : Instance(spawn) {
  Random& look = game.cosmetic_random;
  sprite = "wreck_scrap"_sprite;
  frame = look.whole(0, scrap_frames - 1);
  scale = Vec2{1, 1} * look.real(1.4, 2);
  angle = look.pick({0, 180, 60, 160, 340, 220});
  depth = scrap_depth;
  // The look drawn above is kept through later reuses, since `ignite` sets only place, time and
  // flags.
  deactivate();
}

void WreckFire::ignite(Vec2 at, int frames) {
  active = visible = true;
  position = at;
  life_time = frames;
  fx_burst(game, Fx::wreck_fire, at);
}

void WreckFire::on_step() {
  if (!active) return;
  if (world.view.grown(kindling_margin).contains(position)) fx_burst(game, Fx::wreck_fire, position);
  // `flared` turns true here and is cleared in `deactivate`, so one ignition gives one flare-up,
  // in its first step.
  if (!std::exchange(flared, true)) fx_burst(game, Fx::flare_up, position);
  if (--life_time <= 0) deactivate();
}

void WreckFire::deactivate() {
  active = visible = flared = false;
  position = parking_place;
  life_time = 0;
}

WreckFire* get_destro(Game& game) {
  return game.state<WreckFires>().pool.find_free(game.world);
}

void fill_destro_pool(Game& game) {
  game.state<WreckFires>().pool.fill(game.world);
}

void register_wreck_fire(Registry& registry) {
  registry.add<WreckFire>(Kind::destro_car);
}

}  // namespace parvaz
