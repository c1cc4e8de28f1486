// What touching each kind of danger does to the jet.
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/pooled.hpp"
#include "weapons/munitions/praise.hpp"

namespace parvaz {
namespace {

constexpr SoundName missile_hits[]{"zadan_sound"_sound, "zadan_sound1"_sound, "zadan_sound11"_sound};
constexpr SoundName cry = "oj_sound"_sound;
constexpr double remark_chance = 0.25;

void explode_at(Jet& jet) {
  jet.world.spawn(Kind::ex_sky_raket1, jet.position);
}

// A health of 0 still takes the damage, so a hit of 50 leaves -50. From -1 down further hits
// change nothing.
void hurt_unless_wrecked(Jet& jet, double damage) {
  if (jet.joon > -1) jet.joon -= damage;
}

// Unlike the rule above, this has no lower limit: a hit that finds the health already below zero
// subtracts again and bursts again. It doesn't destroy the jet.
void hurt_with_burst(Jet& jet, double damage) {
  jet.joon -= damage;
  if (jet.joon <= 0) fx_burst(jet.game, Fx::aircraft_blast, jet.position);
}

// Whether a homing missile passes harmlessly; a manoeuvre fools it even now.
bool shakes_off(const Jet& jet, Instance& other) {
  // The cast gives null for a thing that can't be evaded, and such a thing hits.
  auto* missile = dynamic_cast<Evadable*>(&other);
  if (!missile) return false;
  // The lock is broken before `fooled` is read, so a manoeuvre counts on the very frame of the
  // touch. A missile fooled earlier passes even when no manoeuvre is running.
  if (jet.evade_on()) missile->evade_lose_lock();
  return missile->fooled;
}

// Ends the jet outright, whatever health it has left.
void crash(Jet& jet, Instance& into) {
  play_explosion_sound(jet.game,
                       into.kind == Kind::t2_obj ? JetDamage::loss_sound_priority : blast_sound_priority);
  explode_at(jet);
  jet.destroy();
}

void ram_vehicle(Jet& jet, Instance& vehicle) {
  vehicle.destroy();
  crash(jet, vehicle);
}

void ram_drone(Jet& jet, Instance& drone) {
  hurt_unless_wrecked(jet, 50);
  drone.destroy();
  explode_at(jet);
}

void meet_homing_missile(Jet& jet, Instance& missile) {
  // The early return leaves the missile flying.
  if (shakes_off(jet, missile)) return;
  hurt_unless_wrecked(jet, 25);
  missile.destroy();
  play_sfx(jet.game, jet.random.pick(missile_hits), 41);
}

// The missile's own rule follows, and ends it.
void meet_heavy_missile(Jet& jet, Instance&) {
  explode_at(jet);
  play_sfx(jet.game, jet.random.pick(missile_hits), 41);
  jet.joon -= 150;
}

void meet_team_missile(Jet& jet, Instance& missile) {
  // The team is compared first, so a missile of the jet's own team never loses its lock here.
  if (team_of(missile) == jet.team || shakes_off(jet, missile)) return;
  hurt_with_burst(jet, 50);
  play_impact_sound(jet.game);
  missile.destroy();
  if (jet.random.chance(remark_chance)) praise_shot(jet.game);
}

void meet_rocket(Jet& jet, Instance& rocket) {
  if (team_of(rocket) == jet.team) return;
  // With 25 health, a hit of 22 leaves 3 and the jet flies on. A hit of 28 gives -3, which is set
  // to 0 before the jet is destroyed.
  jet.joon -= jet.random.whole(20, 30);
  play_impact_sound(jet.game);
  explode_rocket(rocket);
  if (jet.joon > 0) return;
  jet.joon = 0;
  praise_shot(jet.game);
  jet.destroy();
}

void meet_bullet(Jet& jet, Instance& bullet) {
  play_sfx(jet.game, any_strike_sound(jet.game), 2);
  hit_flash(jet.game, jet.position);
  hurt_with_burst(jet, jet.random.real(5, 10));
  if (jet.random.chance(remark_chance) && !jet.game.audio.is_playing(cry)) play_sfx(jet.game, cry, 100);
  bullet.destroy();
}

void cross_blast_zone(Jet& jet, Instance&) {
  jet.joon -= 1;
}

}  // namespace

std::span<const JetDamage::Hazard> JetDamage::hazards() {
  // Static, because the returned span only points at the table and must outlive the call.
  static constexpr Hazard table[]{
      {Kind::character_ract_obj, meet_homing_missile},
      {Kind::zed_have_obj, meet_heavy_missile},
      {Kind::water_obj, crash},
      {Kind::t2_obj, crash},
      {Kind::uav_isis_obj, ram_drone},
      {Kind::abrams_obj1, ram_vehicle},
      {Kind::ter1, meet_bullet},
      {Kind::ex5_obj, cross_blast_zone},
      {Kind::racket_hdaet_obj_Online_anime, meet_team_missile},
      {Kind::racket_obj, meet_rocket},
  };
  return table;
}

}  // namespace parvaz
