/*
 * Flies the missiles of fixed sites. `SiteMissile` takes its traits from a table row and either
 * launches from its constructor or rests until `launch` is called, which lights the motor and
 * starts its timers. Between retargets it steers at a stored point. `HunterMissile` has no such
 * row and aims at the jet in each step instead.
 */
#include "weapons/enemy_missiles/site_missiles.hpp"

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx_parts.hpp"
#include "weapons/effects/particle_effect.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {

struct SiteMissileRow {
  Kind kind;
  SpriteName sprite;
  Pursuit pursuit;
  int first_retarget = 0;  // frames after the launch
  int lifetime = 0;        // frames; 0 for no limit
  bool rests_on_rail = false;
  bool glows = false;
};

namespace {

constexpr SiteMissileRow site_missiles[]{
    {.kind = Kind::s2_misil_obj,
     .sprite = "rail_missile"_sprite,
     .pursuit = {.turn = 5, .cap_growth = 0.08, .cap_limit = 25, .acceleration = 0.5},
     .first_retarget = 1,
     .rests_on_rail = true,
     .glows = true},
    {.kind = Kind::s6_misil_obj1,
     .sprite = "battery_missile"_sprite,
     .pursuit = {.turn = 2, .cap_growth = 0.1, .cap_limit = 30, .acceleration = 0.5},
     .first_retarget = 20,
     .lifetime = 500},
};

constexpr double rail_angle = 33.33;
constexpr Color motor_glow = rgb(0xFFA040);

// `hard_level` is clamped to 1-3 and lowered by one as an index: level 2 draws from 5 to 15
// frames, and 0 counts as 1, giving 5 to 20. The constructor calls this once, so a missile keeps
// its period for life.
double draw_retarget_period(Game& game) {
  constexpr double shortest = 5;
  constexpr std::array longest_by_difficulty{20.0, 15.0, 10.0};
  const int difficulty = std::clamp(game.state<Progress>().hard_level, 1, 3);
  return game.random.real(shortest, longest_by_difficulty[static_cast<std::size_t>(difficulty - 1)]);
}

// `s2_ril_misil_obj1`: the missile of a scripted scene. Nothing stops it, and it brings the jet down unless
// the battle is all but won.
class HunterMissile final : public EnemyMissile {
 public:
  explicit HunterMissile(const Spawn& spawn)
      : EnemyMissile(spawn, "hunter_missile"_sprite, Kind::obj_airplane) {
    on_contact(Kind::obj_airplane, [this](Instance& jet) { bring_down(jet); });
  }

 private:
  static constexpr double spared_health = 20;

  void on_step() override {
    if (!aim_at(Kind::obj_airplane) || held_by_freeze()) return;
    leave_sparkle();
    pursuit.step(*this, aim);
  }

  // With `no_anim` above 1 the jet is destroyed outright. Otherwise its health is set, not
  // reduced: 90 and 5 both become 20.
  void bring_down(Instance& jet) {
    destroy();
    if (battle_state(game).no_anim > 1) {
      jet.destroy();
    } else if (Health* health = health_of(jet)) {
      health->joon = spared_health;
    }
    game.particles.effect(Effect::firework, position, effect_size::small, rgb(0xFFFF00));
    world.spawn(Kind::eject_anim1_obj1, position);
  }

  void on_destroy() override {
    shatter();
    game.particles.clear_effects();
  }

  Pursuit pursuit{.turn = 10, .cap_growth = 0.08, .cap_limit = 25, .acceleration = 0.5};
};

// What that missile tears off the jet.
constexpr std::array torn_panels{fx_parts::cinders(3, 8), fx_parts::fireballs(4, 80, 44, 36),
                                 fx_parts::debris(10, 22, 8)};
constexpr ParticleEffectRow wreckage{.kind = Kind::eject_anim1_obj1, .parts = torn_panels};

}  // namespace

// Members are initialised in the order of their declaration, so `row` must stay declared ahead of
// `pursuit`, which is copied from it.
SiteMissile::SiteMissile(const Spawn& spawn, const SiteMissileRow& missile_row)
    : EnemyMissile(spawn, missile_row.sprite, Kind::obj_airplane),
      row(missile_row),
      pursuit(row.pursuit),
      retarget_period(draw_retarget_period(game)) {
  on_contact(Kind::obj_airplane, [this](Instance& jet) {
    play_impact_sound(game);
    strike(jet);
  });
  on_contact(Kind::t2_obj, [this](Instance&) { end_with_impact_sound(); });
  end_on_obstacles();

  if (row.rests_on_rail) {
    angle = rail_angle;
    // With the motor off `on_step` does nothing and the terrain rule below stays idle; the
    // retarget and life timers wait for `launch`.
    motor_burning = false;
  } else {
    launch();
  }
  on_contact(Kind::ko10_obj, [this](Instance&) {
    // Both tests matter: the arming time begun by the base constructor runs out on the rail, so
    // `armed` alone would let the ground end a missile still waiting there.
    if (motor_burning && armed()) destroy();
  });
}

void SiteMissile::launch() {
  motor_burning = true;
  start_arming();
  // A rail missile may have rested long with the aim of its creation, so it looks again after 1
  // frame; the battery's keeps its first aim for 20.
  next_retarget.start(row.first_retarget);
  if (row.lifetime > 0) life.start(row.lifetime);
}

void SiteMissile::retarget() {
  next_retarget.start(retarget_period);
  if (const Instance* flare = world.nearest(Kind::palse_obj, position)) {
    aim = flare->position;
  } else if (!aim_at(Kind::obj_airplane)) {
    // With neither flare nor jet it heads for the room's origin instead of the last known point.
    aim = {};
  }
}

void SiteMissile::on_step() {
  if (!motor_burning || held_by_freeze()) return;
  leave_sparkle();
  if (row.glows)
    game.particles.effect(Effect::flare, tail(), effect_size::small, motor_glow, EffectLayer::below);
  pursuit.step(*this, aim);
}

void SiteMissile::on_destroy() {
  shatter();
  game.particles.clear_effects();
  world.spawn(Kind::ex_sky_raket1, position);
}

void register_site_missiles(Registry& registry) {
  registry.add_rows<SiteMissile>(site_missiles);
  registry.add<HunterMissile>(Kind::s2_ril_misil_obj1);
  registry.add<ParticleEffect>(wreckage.kind, std::cref(wreckage));
}

}  // namespace parvaz
