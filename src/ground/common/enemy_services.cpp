#include "ground/common/enemy_services.hpp"

#include <array>

#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// Milliseconds, in the order of `Gate`.
constexpr std::array gate_windows{60, 40, 40, 150, 100, 80, 80};

constexpr double view_margin = 64;
constexpr double gun_priority = 4;

struct EnemyGates {
  std::array<std::int64_t, gate_windows.size()> shut_until{};
};

}  // namespace

bool enemy_gate(Game& game, Gate gate) {
  const auto index = static_cast<std::size_t>(gate);
  std::int64_t& shut_until = game.state<EnemyGates>().shut_until[index];
  if (game.clock.milliseconds() < shut_until) return false;
  shut_until = game.clock.milliseconds() + gate_windows[index];
  return true;
}

Voice enemy_sound(Game& game, SoundName sound, double priority, Gate gate) {
  return enemy_gate(game, gate) ? play_sfx(game, sound, priority) : Voice{};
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

bool endless_on(Game& game) {
  return game.world.exists(Kind::creat_anime) && battle_rules(game).type != BattleType::convoy;
}

double endless_intensity(Game& game) {
  return battle_mode(game).endless_intensity(game);
}

bool endless_fire_ok(Game& game, ShotClass shot, Vec2 from) {
  return battle_mode(game).endless_fire_ok(game, shot, from);
}

}  // namespace parvaz
