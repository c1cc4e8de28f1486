// Camels and civilian cars.
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/scenery/scenery.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

// `camel1`: walks a few steps to either side, and stands a while. Only a blast zone kills it.
class Camel : public Scenery {
 public:
  explicit Camel(const Spawn& spawn) : Scenery(spawn, standing) {
    animation_speed = chewing_pace;
    rest.start(first_rest);
    on_contact({Kind::ex5_obj, Kind::ex5_obj2}, [this](Instance&) { die_in_blast(); });
  }

 protected:
  virtual void set_off() {
    const double side = position.x > world.room_size().x ? -1 : position.x < 0 ? 1 : random.pick({-1, 1});
    sprite = walking;
    animation_speed = walking_pace;
    scale.x = std::copysign(scale.x, side);
    set_speed_x(side);
    walk.start(walk_frames.draw(random));
  }

  // Its death clears the one-call effects, so its own puffs come after it.
  void die_in_blast() {
    destroy();
    puff(game.cosmetic_random.real(largest_puff));
    puff(game.cosmetic_random.real(largest_puff));
  }
  void puff(double size) const { game.particles.effect(Effect::smoke, position, size, rgb(0xFF0000)); }

 private:
  static constexpr SpriteName standing = "caml_idl_sp"_sprite;
  static constexpr SpriteName walking = "caml_run_sp"_sprite;
  static constexpr double chewing_pace = 0.08;
  static constexpr double walking_pace = 0.25;
  static constexpr int first_rest = 10;
  static constexpr Spread walk_frames{10, 60};
  static constexpr Spread rest_frames{30, 200};
  static constexpr double largest_puff = 3;

  void halt() {
    sprite = standing;
    animation_speed = chewing_pace;
    set_speed_x(0);
    rest.start(rest_frames.draw(random));
  }

  void on_end_step() override { follow_ground(); }
  void on_destroy() override { game.particles.clear_effects(); }

  Timer rest{*this, [this] { set_off(); }};
  Timer walk{*this, [this] { halt(); }};
};

// `camel`: a bullet kills it too, and so does area damage, when it next sets off.
class FrailCamel final : public Camel, public Health {
 public:
  explicit FrailCamel(const Spawn& spawn) : Camel(spawn), Health{50} {
    on_contact(Kind::ter_air, [this](Instance&) {
      destroy();
      puff(effect_size::small);
    });
  }

 private:
  void set_off() override { joon < 1 ? die_in_blast() : Camel::set_off(); }
};

// `car_cite`: drives to and fro between turn markers. Its picture points west.
class CivilianCar final : public Scenery {
 public:
  explicit CivilianCar(const Spawn& spawn) : Scenery(spawn, "civilian_car"_sprite) {
    frame = random.whole(0, colours - 1);
    drive(-1);
    on_contact(Kind::back_obj, [this](Instance&) { drive(-1); });
    on_contact(Kind::com_obj, [this](Instance&) { drive(1); });
    on_contact(Kind::ex5_obj, [this](Instance&) { destroy(); });
  }

 private:
  static constexpr int colours = 6;
  static constexpr Spread speeds{2, 5};  // pixels a frame

  void drive(double side) {
    scale.x = std::copysign(scale.x, -side);
    set_speed_x(side * speeds.draw(random));
  }

  void on_end_step() override { follow_ground(); }

  void on_destroy() override {
    world.spawn(Kind::part_ex, position + Vec2{-2, 5});
    play_explosion_sound(game);
    sky_explosion(game, position);
    leave_remains();
  }
};

}  // namespace

void register_traffic(Registry& registry) {
  registry.add<FrailCamel>(Kind::camel);
  registry.add<Camel>(Kind::camel1);
  registry.add<CivilianCar>(Kind::car_cite);
}

}  // namespace parvaz
