/*
 * Deals area damage and sets off the sights and sounds of blasts. blast_damage takes the shape out
 * of the variant, and overloads of reaches() and damage() answer for it, so a new shape needs
 * both. Damage draws from game.random, as do the kinds of the objects spawned here, while
 * particles and sounds draw from game.cosmetic_random. bomb_blast and rocket_blast put damage,
 * particles and sound together; the smaller functions each see to one object or one sound.
 */
#include "weapons/effects/blast.hpp"

#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast_zones.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr double heavy_blast_sound_priority = 41;

// Each shape tells whether it reaches a victim at `offset` from its centre, and what it takes there.

double rim_share(const EllipseBlast& blast, Vec2 offset) {
  // The sum of squares needs no root, as the rim lies at 1 either way. For the bomb's reach of 250
  // by 60, an offset of (125, 30) gives 0.25 + 0.25 = 0.5.
  const Vec2 share{offset.x / blast.reach.x, offset.y / blast.reach.y};
  return dot(share, share);
}

bool reaches(const EllipseBlast& blast, Vec2 offset) {
  return rim_share(blast, offset) <= 1;
}

double damage(const EllipseBlast& blast, Vec2 offset, Random& random) {
  const double luck = random.real(blast.luck_min, blast.luck_max);
  // A victim on the rim still loses `least`, and luck above 1 widens the area of full damage: at a
  // luck of 3, `most` holds out to a share of 2/3.
  return std::clamp(blast.most * (1 - rim_share(blast, offset)) * luck, blast.least, blast.most);
}

bool reaches(const RoundBlast& blast, Vec2 offset) {
  return length(offset) <= blast.reach;
}

double damage(const RoundBlast& blast, Vec2, Random& random) {
  return random.pick(blast.damages);
}

bool reaches(const RingedBlast& blast, Vec2 offset) {
  return length(offset) <= blast.rings.back().reach;
}

double damage(const RingedBlast& blast, Vec2 offset, Random&) {
  // The first match wins, so the rings must stand from the innermost outwards, and reaches()
  // relies on the last being the widest. For splinters, a victim at 30 misses the ring of 25 and
  // takes 20 from that of 35.
  for (const RingedBlast::Ring& ring : blast.rings) {
    if (length(offset) <= ring.reach) return ring.damage;
  }
  return 0;
}

}  // namespace

void blast_damage(Game& game, const Blast& blast, Vec2 at, const Instance* struck) {
  const auto hurt_all_within = [&](const auto& shape) {
    for (Instance& victim : game.world.all()) {
      // Without a `struck` the null pointer matches no victim.
      const Vec2 offset = &victim == struck ? Vec2{} : victim.position - at;
      if (!reaches(shape, offset)) continue;
      if (Health* health = health_of(victim)) health->joon -= damage(shape, offset, game.random);
    }
  };
  std::visit(hurt_all_within, blast);
}

void bomb_blast(Game& game, Vec2 at, const Instance* struck) {
  screen_shake(game, 2, 1);
  blast_damage(game, blasts::bomb, at, struck);
  fx_burst(game, game.cosmetic_random.pick({Fx::bomb_blast, Fx::bomb_blast_dusty}), at);
  play_explosion_sound(game);
}

void rocket_blast(Game& game, Vec2 at, const Instance* struck) {
  blast_damage(game, blasts::rocket, at, struck);
  fx_burst(game, Fx::rocket_blast, at);
  play_impact_sound(game);
}

void blast_zone(Game& game, Vec2 at, double scale) {
  game.world.spawn(Kind::ex5_obj, at, {.scale = {scale, scale}});
}

void shock_ring(Game& game, Vec2 at, double final_scale) {
  game.world.create<ShockRing>(Kind::moj_obj, at, final_scale);
}

void sky_explosion(Game& game, Vec2 at) {
  game.world.spawn(game.random.pick({Kind::ex_sky_raket1, Kind::ex_sky_raket2}), at);
}

void hit_flash(Game& game, Vec2 at) {
  game.world.spawn(
      game.random.pick({Kind::flash_a1_obj, Kind::flash_a2_obj, Kind::flash_a3_obj, Kind::flash_a4_obj}), at);
}

void play_explosion_sound(Game& game, double priority) {
  play_sfx(game, game.cosmetic_random.pick({"s1"_sound, "s2"_sound, "s3"_sound, "s4"_sound, "s5"_sound}),
           priority);
}

void play_impact_sound(Game& game) {
  play_sfx(game, game.cosmetic_random.pick({"racket_sound1"_sound, "racket_sound2"_sound}),
           blast_sound_priority);
}

void play_heavy_blast_sound(Game& game) {
  game.audio.play("big_bomb_sound"_sound,
                  {.gain = offset_effects_gain(game, 1), .priority = heavy_blast_sound_priority});
}

SoundName any_strike_sound(Game& game) {
  return game.cosmetic_random.pick({"barkhord_ter_sound"_sound, "barkhord2_ter_sound"_sound,
                                    "barkhord3_ter_sound"_sound, "barkhord4_ter_sound"_sound});
}

double offset_effects_gain(Game& game, double offset) {
  const double volume = game.state<Settings>().sound_vulom;
  // An offset further below zero than the volume is above it gives 0, not a negative gain.
  return volume > 0 ? std::max(0.0, volume + offset) : 0;
}

}  // namespace parvaz
