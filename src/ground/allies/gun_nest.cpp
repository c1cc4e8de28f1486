// Our machine-gun nest: a ring of sandbags that the enemy's rifles and blasts wear down, and its gun, which
// fires west whenever an enemy soldier or vehicle is near. The nest pays nothing and is no target.
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/air_defence/turret.hpp"
#include "ground/allies/allied_fire.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"

namespace parvaz {
namespace {

constexpr int check_period = 10;  // frames
constexpr double sight = 1000;    // pixels

// `ter_bar_tank1_1_iran`: faces west, and squats low behind the sandbags.
class NestGun final : public Turret {
 public:
  explicit NestGun(const Spawn& spawn) : Turret(spawn, "allied_machine_gun"_sprite) {
    scale = {1, 0.5};
    laying.facing = -1;
    laying.angle = 0;
  }

 private:
  static constexpr double muzzle = 10;  // pixels from the pivot

  void try_to_fire() override {
    if (enemy_within(*this, sight)) world.spawn(Kind::iran_ter, discharge(muzzle));
  }
  double next_delay() override { return check_period; }
};

constexpr HitRule nest_hits[]{{Kind::ter12_hile_human, 1, Hitter::destroyed},
                              {Kind::ter12_hile_human_iran, 0.5, Hitter::destroyed},
                              {Kind::ex5_obj, 0.1}};
constexpr DamageBand nest_wear[]{{60, DamageBand::open, 0}, {-DamageBand::open, 60, 1}};

// `terrbar_iran_obj`: looks at its health every ten frames, smokes when badly hit, and takes its gun with it.
class GunNest final : public Target {
 public:
  explicit GunNest(const Spawn& spawn) : Target(spawn, "allied_gun_nest"_sprite) {
    take_hits(nest_hits);
    gun.mount(Kind::ter_bar_tank1_1_iran, pivot);
    check.start(check_period);
  }

 private:
  static constexpr Vec2 pivot{0, -22};
  static constexpr double smoking_below = 40;
  static constexpr double fire_chance = 0.1;
  static constexpr Vec2 fire_below{0, 40};
  static constexpr int wreck_frame = 2;

  void check_health() {
    check.start(check_period);
    show_damage(nest_wear);
    if (joon < smoking_below) {
      game.particles.effect(Effect::smoke_up, position + pivot, effect_size::small, black,
                            EffectLayer::above);
    }
    if (joon <= 0) destroy();
  }

  void on_destroy() override {
    gun.clear();
    leave_ruin(sprite, wreck_frame);
    if (random.chance(fire_chance)) world.spawn(Kind::fire_obj, position + fire_below);
    world.spawn(Kind::ex_sky_raket1, position + pivot);
    play_wreck_sound(game);
  }

  TurretSeat gun{*this};
  Timer check{*this, [this] { check_health(); }};
};

}  // namespace

void register_gun_nest(Registry& registry) {
  registry.add<GunNest>(Kind::terrbar_iran_obj);
  registry.add<NestGun>(Kind::ter_bar_tank1_1_iran);
}

}  // namespace parvaz
