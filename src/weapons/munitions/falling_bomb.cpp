/*
 * Carries a bomb from its drop to its blast, taking what differs between bombs from its BombRow.
 * The constructor sets velocity, whistle, lifetime and contacts; each step then ages, unfolds and
 * bends it, and its destruction calls the row's blast function. The two free functions are blast
 * parts that such functions can share.
 */
#include "weapons/munitions/falling_bomb.hpp"

#include "battle/actor_look.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/fx_parts.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {

FallingBomb::FallingBomb(const Spawn& spawn, const BombRow& bomb_row)
    : Munition(spawn, bomb_row.sprite), row(bomb_row) {
  if (const PlayerAircraft* jet = player_jet(world)) {
    // An optional that holds 0 still counts as set, so speed_loss 0 throws at full cruise speed.
    const double forward = row.speed_loss ? game.state<Loadout>().speed_p - *row.speed_loss : 0;
    set_velocity({jet->heads_left() ? -forward : forward, jet->speed_y()});
  }
  gravity = row.gravity;
  face_motion();
  whistle.start();
  life.start(row.life);
  on_contact_with_any(row.hits, [this](Instance& other) { on_hit(other); });
}

void FallingBomb::on_step() {
  ++age;
  if (row.unfolds_after) {
    if (age == *row.unfolds_after) on_unfold();
    // With unfolds_after 10 and four frames, age 10 shows frame 0, age 12 frame 2, and from 13 on
    // it stays at 3.
    frame = std::clamp(age - *row.unfolds_after, 0, frame_count() - 1);
  }
  if (row.drift && age % row.drift->period == 0) {
    steer_to_heading(*this, row.drift->toward, row.drift->turn);
    set_speed_x(speed_x() + row.drift->push);
  }
  face_motion();
}

void FallingBomb::draw(Canvas& canvas) const {
  draw_inked(canvas, *this);
}

void FallingBomb::on_destroy() {
  row.blast(game, position);
}

void maybe_flash_and_ring(Game& game, Vec2 at) {
  // One draw decides both: a flash half of the time, a ring a quarter, both a fifth.
  const double draw = game.random.real(20);
  if (draw < 10) {
    game.world.spawn(Kind::ex_flash_bj, at);
    game.particles.effect(Effect::flare, at, game.cosmetic_random.real(effect_size::large), rgb(0xFFA040),
                          EffectLayer::below);
  }
  if (draw >= 6 && draw < 11) shock_ring(game, at);
}

// `blast` must hold an EllipseBlast, since std::get throws for another alternative.
void wide_bomb_blast(Game& game, const Blast& blast, Vec2 at) {
  blast_damage(game, blast, at);
  // Dust races out as far as the blast kills.
  const double reach = std::get<EllipseBlast>(blast).reach.x;
  fx_burst(game, std::array{fx_parts::skirt(7, 100, reach, 3), fx_parts::skirt(7, 100, reach, 177)}, at);
  fx_create(game, game.cosmetic_random.pick({Fx::bomb_blast, Fx::bomb_blast_dusty}), at);
  play_explosion_sound(game);
}

}  // namespace parvaz
