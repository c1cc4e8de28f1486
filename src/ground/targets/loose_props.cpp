// Barrels and containers: they are not counted and pay nothing, but they move when they are disturbed.
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/death_effects.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

// `boshk_obj2`: a barrel that only a blast zone sets off. It leaves one for its neighbours.
class Barrel : public Target {
 public:
  Barrel(const Spawn& spawn, SpriteName picture, Kind own_zone)
      : Target(spawn, picture, loose_prop_depth(spawn.game), {full_joon}) {
    on_contact({Kind::ex5_obj, own_zone}, [this](Instance&) { burst(); });
  }

 protected:
  void puff() const {
    game.particles.effect(Effect::smoke, position, game.cosmetic_random.pick({0.0, 0.1, 0.3}), black,
                          EffectLayer::below);
  }

  void burst() {
    destroy();
    puff();
  }

 private:
  static constexpr double full_joon = 30;

  void on_destroy() override {
    world.spawn(Kind::ex_sky_raket_i, position);
    play_impact_sound(game);
    game.particles.clear_effects();
  }
};

// `boshk_obj`: a barrel that gunfire throws into the air. It blows up there, or where it comes down.
class LightBarrel final : public Barrel {
 public:
  explicit LightBarrel(const Spawn& spawn) : Barrel(spawn, "red_barrel"_sprite, Kind::ex5_obj) {
    on_contact(Kind::ter_air, [this](Instance& bullet) { take_off(bullet); });
    on_contact(Kind::t2_obj, [this](Instance&) { land(); });
  }

 private:
  static constexpr Spread take_off_heading{20, 160};
  static constexpr Spread take_off_speed{10, 20};
  static constexpr int rising_frames = 6;
  static constexpr double air_burst_chance = 0.2;

  void on_step() override {
    if (joon < 1) burst();
  }

  void take_off(Instance& bullet) {
    bullet.destroy();
    const double direction = take_off_heading.draw(random);
    set_motion(direction, take_off_speed.draw(random));
    rising.start(rising_frames);
    puff();
  }

  void start_falling() {
    gravity = 1;
    if (random.chance(air_burst_chance)) destroy();
  }

  void land() {
    if (gravity == 0) return;
    world.spawn(Kind::partic_ex_top, position);
    play_impact_sound(game);
    destroy();
  }

  Timer rising{*this, [this] { start_falling(); }};
};

// `kantenr2`: rests on whatever holds its origin, which lies just under its floor, and falls when that is
// gone.
class Container final : public Target {
 public:
  explicit Container(const Spawn& spawn) : Target(spawn, "red_container"_sprite, building_depth - 1) {
    take_hits(hits);
    on_contact(Kind::t2_obj, [this](Instance& ground) { rest_on(ground); });
    next_test.start(1);
  }

 private:
  static void flare(Target& container, Instance&) {
    const double size = container.joon > crushed_below ? effect_size::large : effect_size::medium;
    container.game.particles.effect(Effect::explosion, container.position, size, fireball_orange);
  }

  static constexpr int test_period = 5;
  static constexpr double crushed_below = 40;
  static constexpr Kind supports[]{Kind::kantenr3,   Kind::kantenr1,     Kind::kantenr2,
                                   Kind::build1_obj, Kind::wall_sp1_obj, Kind::wall_sp_obj2,
                                   Kind::t2_obj,     Kind::t5_obj,       Kind::t4_obj};
  static constexpr HitRule hits[]{{Kind::bomb, 50, Hitter::passes, flare},
                                  {Kind::ter_air, 0, Hitter::destroyed},
                                  {Kind::obj_airplane, 50, Hitter::destroyed, crash_fireball},
                                  {Kind::zed_have_obj, 20, Hitter::destroyed},
                                  {.by = Kind::racket_obj, .hitter = Hitter::explodes, .fatal = true},
                                  {Kind::ex5_obj, 20}};

  void test_support() {
    next_test.start(test_period);
    for (const Kind family : supports) {
      if (const Instance* support = world.at_point(position, family)) return rest_on(*support);
    }
    set_speed_y(1);
    gravity = 1;
  }

  // Between two tests it may have sunk some way in; it ends on top.
  void rest_on(const Instance& support) {
    if (gravity != 0) position.y = std::min(position.y, support.box().top + 0.5);
    set_speed_y(0);
    gravity = 0;
  }

  void on_step() override {
    show_damage(usual_wear);
    if (joon < crushed_below) destroy();
  }

  void on_destroy() override {
    if (world.at_point(position + Vec2{0, 4}, Kind::t2_obj)) leave_ruin("red_container_wreck"_sprite);
    leave_effects(*this, four_bursts);
  }

  Timer next_test{*this, [this] { test_support(); }};
};

// `kantenr3`: stops bullets and missiles, and stays where it is.
class FixedContainer final : public Target {
 public:
  explicit FixedContainer(const Spawn& spawn) : Target(spawn, "blue_container"_sprite, building_depth) {
    take_hits(hits);
  }

 private:
  static constexpr HitRule hits[]{{Kind::ter_air, 0, Hitter::destroyed},
                                  {Kind::zed_have_obj, 20, Hitter::destroyed}};
};

}  // namespace

void register_loose_props(Registry& registry) {
  registry.add<LightBarrel>(Kind::boshk_obj);
  registry.add<Barrel>(Kind::boshk_obj2, "olive_barrel"_sprite, Kind::ex5_obj2);
  registry.add<Container>(Kind::kantenr2);
  registry.add<FixedContainer>(Kind::kantenr3);
}

}  // namespace parvaz
