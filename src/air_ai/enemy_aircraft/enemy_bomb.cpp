/*
 * Drops bombs from enemy aircraft over a marked zone. `bomb_marked_zone` decides and hands on the
 * aircraft's velocity, the constructor turns that into the bomb's own motion, and the row gives
 * the falling bomb its targets, fall and blast.
 */
#include "air_ai/enemy_aircraft/enemy_bomb.hpp"

#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double zone_reach = 1200;  // pixels
constexpr double speed_loss = 1;     // pixels a frame

void enemy_bomb_blast(Game& game, Vec2 at) {
  maybe_flash_and_ring(game, at);
  play_explosion_sound(game);
  fx_burst(game, game.cosmetic_random.pick({Fx::bomb_blast, Fx::bomb_blast_dusty}), at);
  blast_zone(game, at);
}

constexpr Kind hits[] = {Kind::t2_obj, Kind::abrams_obj1, Kind::ko10_obj};
constexpr BombRow enemy_row{.kind = Kind::bomb1,
                            .sprite = "enemy_bomb"_sprite,
                            .gravity = 0.4,
                            .life = 400,
                            .hits = hits,
                            .blast = enemy_bomb_blast};

}  // namespace

EnemyBomb::EnemyBomb(const Spawn& spawn, Vec2 carrier) : FallingBomb(spawn, enemy_row) {
  // At a `speed_p` of 12 the bomb flies at 11 pixels a frame, to the left if `carrier.x` is
  // negative. A carrier without sideways motion sends it to the right.
  const double forward = game.state<Loadout>().speed_p - speed_loss;
  set_velocity({carrier.x < 0 ? -forward : forward, carrier.y});
  face_motion();
}

void bomb_marked_zone(Instance& aircraft, double chance) {
  World& world = aircraft.world;
  // The chance is drawn only when a zone exists.
  if (!world.exists(Kind::object61611) || !aircraft.random.chance(chance)) return;
  // A gap of exactly 1200 already counts as too far.
  if (world.gap_to(aircraft, Kind::object61611) >= zone_reach) return;
  world.create<EnemyBomb>(Kind::bomb1, aircraft.position, aircraft.velocity());
}

}  // namespace parvaz
