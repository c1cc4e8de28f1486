// What is fired at the aim marker and then flies on unguided: the gun's bullets, and the rockets of the
// helicopter and of the convoy challenge.

#include "battle/actor_look.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "battle/view_bounds.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/munition.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

// Toward a point `miss` pixels below the marker; without a marker, along the aircraft's course.
double aim_heading(const Instance& shot, double miss) {
  if (const Instance* marker = shot.world.first(Kind::target_jet)) {
    return heading_to(shot.position, marker->position + Vec2{0, miss});
  }
  const PlayerAircraft* aircraft = player_aircraft(shot.game);
  return aircraft ? aircraft->heading() : 0;
}

// `ter_air`: a tracer that stretches out behind its position, so that its mask covers all of its path. Each
// target takes its own damage from it.
class Bullet final : public Munition {
 public:
  explicit Bullet(const Spawn& spawn) : Munition(spawn, "tracer"_sprite) {
    Random& cosmetic = game.cosmetic_random;
    if (cosmetic.chance(spark_chance)) {
      game.particles.effect(Effect::spark, position, effect_size::small, white, EffectLayer::below);
    }
    play_sfx(game, cosmetic.pick({"ter1_zed_sound"_sound, "ter2_zed_sound"_sound}), sound_priority);
    const double direction = aim_heading(*this, random.pick({-1, 1}));
    set_motion(direction, random.real(60, 100));
    face_motion();
    life.start(life_frames);
  }

 private:
  static constexpr double spark_chance = 0.1;
  static constexpr double sound_priority = 4;
  static constexpr double stretch = 0.5;  // of its first length, each frame
  static constexpr int life_frames = 100;

  void on_step() override { scale.x += stretch; }
  void on_destroy() override { fx_create(game, Fx::bullet_impact, position); }

  Timer life{*this, [this] { destroy(); }};
};

// A rocket that sinks as it gathers speed, and leaves a blast zone.
class AimedRocket : public Munition {
 protected:
  AimedRocket(const Spawn& spawn, double start_speed, std::initializer_list<double> gravities)
      : Munition(spawn, "rocket"_sprite) {
    const double miss = random.pick({-1.0, 0.0, random.real()});
    set_motion(aim_heading(*this, miss), start_speed);
    gravity = random.pick(gravities);
    face_motion();
    thrust.start(1);
    life.start(longest_flight);
  }

  virtual void on_thrust() = 0;

  void on_destroy() override {
    world.spawn(Kind::ex_sky_raket1, position);
    blast_zone(game, position);
    play_impact_sound(game);
  }

 private:
  static constexpr int thrust_period = 2;
  static constexpr double top_speed = 25;
  static constexpr double flame_length = 30;

  void push() {
    thrust.start(thrust_period);
    if (speed() < top_speed) set_speed(speed() + 1);
    on_thrust();
  }

  void draw(Canvas& canvas) const override {
    draw_motor_flame(canvas, flame_length);
    draw_inked(canvas, *this);
  }

  Timer thrust{*this, [this] { push(); }};
  Timer life{*this, [this] { destroy(); }};
};

// `racket_obj2`: only its targets stop it; else it ends at about the height of the convoy's road.
class ConvoyRocket final : public AimedRocket {
 public:
  explicit ConvoyRocket(const Spawn& spawn)
      : AimedRocket(spawn, spawn.game.state<Loadout>().speed_p, {0.01, 0.04, 0.06}) {
    play_rocket_launch_sound(game);
  }

 private:
  static constexpr double road_top = 1869;  // y
  static constexpr double road_bottom = 1955;

  void on_thrust() override {
    const Rect range = battle_area(world.room_size());
    if (!range.contains(position)) destroy();
  }

  void on_step() override {
    leave_trail(Fx::smoke_trail);
    face_motion();
    if (position.y > random.real(road_top, road_bottom)) destroy();
  }
};

// `racket_hil_obj1`
class HelicopterRocket final : public AimedRocket {
 public:
  explicit HelicopterRocket(const Spawn& spawn)
      : AimedRocket(spawn, spawn.game.random.real(10, 15), {0.11, 0.15, 0.18, 0.2}) {
    depth = just_before_the_ground;
    game.particles.effect(Effect::smoke, position, effect_size::small, rgb(0x808080));
    game.audio.set_pitch(play_rocket_launch_sound(game), game.cosmetic_random.real(0.5, 0.8));

    on_contact({Kind::us_raket1, Kind::abrams_tank1}, [this](Instance&) {
      play_impact_sound(game);
      destroy();
    });
    on_contact(Kind::water_obj, [this](Instance&) {
      play_explosion_sound(game);
      destroy();
    });
    on_contact({Kind::abrams_obj, Kind::object185, Kind::dakal2, Kind::dakal3, Kind::magar1_obj,
                Kind::dakall_obj, Kind::t2_obj, Kind::kshte_1_obj, Kind::kshte_2_obj, Kind::ko10_obj},
               [this](Instance&) { destroy(); });
  }

 private:
  static constexpr double just_before_the_ground = 94;

  void on_thrust() override {
    leave_trail(Fx::smoke_trail);
    face_motion();
  }

  void on_destroy() override {
    game.particles.clear_effects();
    AimedRocket::on_destroy();
  }
};

}  // namespace

void register_aimed_shots(Registry& registry) {
  registry.add<Bullet>(Kind::ter_air);
  registry.add<ConvoyRocket>(Kind::racket_obj2);
  registry.add<HelicopterRocket>(Kind::racket_hil_obj1);
}

}  // namespace parvaz
