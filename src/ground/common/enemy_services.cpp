/*
 * Gives enemy units their shared limits, sounds and battle queries. The gates keep one shutting
 * time each in the game's state, so units that never meet still hold each other back. Sounds are
 * picked with the cosmetic random source, and the endless-battle pressure is worked out afresh
 * from the battle timer and the jet's health at each call.
 */
#include "ground/common/enemy_services.hpp"

#include <array>

#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// Milliseconds, in the order of `Gate`.
constexpr std::array gate_windows{60, 40, 40, 150, 100, 80, 80};

constexpr double view_margin = 64;
constexpr double gun_priority = 4;
constexpr double launch_priority = 1;
constexpr Spread launch_pitch{0.5, 4};

constexpr double full_intensity_timer = 20000;
// An endless battle eases off for a jet below this share of its health.
struct Mercy {
  double health_share;
  double factor;
};
// Lowest share first, because the first match wins: at 30% health the factor is 0.55, at 50% it is
// 0.8.
constexpr Mercy mercies[]{{0.35, 0.55}, {0.6, 0.8}};

struct EnemyGates {
  std::array<std::int64_t, gate_windows.size()> shut_until{};
};

}  // namespace

bool enemy_gate(Game& game, Gate gate) {
  const auto index = static_cast<std::size_t>(gate);
  std::int64_t& shut_until = game.state<EnemyGates>().shut_until[index];
  // A refused call leaves the time alone, so steady requests cannot hold a gate shut. A `boom`
  // passed at 1000 ms refuses until 1060 ms, when the next passes.
  if (game.clock.milliseconds() < shut_until) return false;
  shut_until = game.clock.milliseconds() + gate_windows[index];
  return true;
}

void enemy_sound(Game& game, SoundName sound, double priority, Gate gate) {
  // A sound that meets a shut gate is dropped, not delayed.
  if (enemy_gate(game, gate)) play_sfx(game, sound, priority);
}

bool enemy_fx_ok(Game& game, Vec2 at, int max_particles) {
  return game.world.view.grown(view_margin).contains(at) && fx_particle_count(game) < max_particles;
}

void enemy_blast(Game& game, Vec2 at) {
  blast_damage(game, blasts::splinters, at);
}

SoundName any_gun_sound(Game& game) {
  return game.cosmetic_random.pick({"ter1_zed_sound"_sound, "ter2_zed_sound"_sound});
}

void play_gun_sound(Game& game) {
  play_sfx(game, any_gun_sound(game), gun_priority);
}

SoundName any_death_sound(Game& game) {
  return game.cosmetic_random.pick(
      {"s1"_sound, "s2"_sound, "s3"_sound, "diset_sound"_sound, "s4"_sound, "s5"_sound});
}

void play_wreck_sound(Game& game) {
  play_sfx(game, any_death_sound(game), blast_sound_priority);
}

void play_rocket_sound(Game& game) {
  const Voice voice = play_sfx(game, "lounch_aket_sound1"_sound, launch_priority);
  game.audio.set_pitch(voice, launch_pitch.draw(game.cosmetic_random));
}

bool endless_on(Game& game) {
  return game.world.exists(Kind::creat_anime) && battle_rules(game).type != BattleType::convoy;
}

double endless_intensity(Game& game) {
  const double intensity = clamp01(battle_mode(game).endless_timer(game) / full_intensity_timer);
  const PlayerAircraft* jet = player_jet(game.world);
  const double full_joon = game.state<Loadout>().joonn;
  // Without a jet there is no health to compare, and a full health of zero must not reach the
  // division below.
  if (!jet || full_joon <= 0) return intensity;
  for (const auto& [health_share, factor] : mercies) {
    if (jet->joon / full_joon < health_share) return intensity * factor;
  }
  return intensity;
}

bool endless_fire_ok(Game& game, ShotClass shot, Vec2 from) {
  return battle_mode(game).endless_fire_ok(game, shot, from);
}

}  // namespace parvaz
