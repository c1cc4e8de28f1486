/*
 * Turns a row of a structure table into a working target: the constructor sets its look, tint,
 * hits and checks, and check_health turns falling joon into frames, smoke and destruction. The row
 * picks one trigger for that check: each step, a repeating timer or a damaging hit. The row is
 * kept by reference, so it must outlive its structures. An OilDerrick adds a bomb that is felt
 * late.
 */
#include "ground/targets/structure.hpp"

#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "ground/terrain/landscape.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// What need not be destroyed is dimmer at dusk than what must, but brighter than scenery: it may wreck a jet.
constexpr double daylight_share = 0.6;
constexpr double buried_bomb_damage = 30;
constexpr Spread buried_bomb_delay{1, 4};  // frames

}  // namespace

Structure::Structure(const Spawn& spawn, const StructureRow& structure_row)
    : Target(spawn, structure_row.sprite, structure_row.depth.value_or(loose_prop_depth(spawn.game)),
             {structure_row.joon}),
      row(structure_row) {
  frame = game.cosmetic_random.whole(0, row.looks - 1);
  if (!row.animation_speeds.empty()) animation_speed = game.cosmetic_random.pick(row.animation_speeds);
  if (row.counted_after) {
    count_after(*row.counted_after);
  } else {
    tint = mix(white, landscape_of(world.room_plan()).daylight, daylight_share);
  }
  if (row.check > StructureRow::every_step) next_check.start(row.check);
  take_hits(row.hits, row.bound_to);
}

void Structure::on_step() {
  if (row.check == StructureRow::every_step) check_health();
}

void Structure::after_hit(const HitRule& rule) {
  // The radio tower's gunfire rule has 0 damage, so bullets don't set off a check there.
  if (row.check == StructureRow::after_damaging_hits && rule.damage > 0) check_health();
}

void Structure::check_health() {
  show_damage(row.bands);
  if (row.burns_below && joon < *row.burns_below) count_as_burning();
  if (row.smoke) row.smoke(*this);
  if (row.spent && row.spent(joon)) destroy();
}

void Structure::on_destroy() {
  if (row.tallied_as) ++game.state<KillLog>()[*row.tallied_as].kills;
  leave_ruin(row.wreck);
  if (row.on_death) row.on_death(*this);
  leave_effects(*this, row.death);
}

OilDerrick::OilDerrick(const Spawn& spawn, const StructureRow& structure_row)
    : Structure(spawn, structure_row) {
  on_contact(Kind::bomb, [this](Instance& bomb) {
    bomb.destroy();
    buried_bomb.start(buried_bomb_delay.draw(random));
  });
}

void OilDerrick::feel_bomb() {
  fx_burst(game, Fx::damage_smoke, position);
  play_explosion_sound(game);
  // Taken off before the flash, which sizes itself by joon: from 100, the first bomb leaves 70 and
  // a large flash, the second 40 and a medium one.
  joon -= buried_bomb_damage;
  bomb_flash(*this, *this);
}

}  // namespace parvaz
