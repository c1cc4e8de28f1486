// Decorations that no object creates: they act where a room places them.
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/effect_types.hpp"
#include "weapons/effects/fx_presets.hpp"
#include "weapons/effects/fx_tracking.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

// The ways in which a puff or a mote may drift.
constexpr std::array<double, 6> drift_headings{150, 90, 30, 200, 340, 115};

// `fx_rad_obj2`: an electric arc that crackles now here, now there.
class SparkFlicker final : public Instance {
 public:
  explicit SparkFlicker(const Spawn& spawn) : Instance(spawn) {
    sprite = "spark_arc"_sprite;
    animation_speed = game.cosmetic_random.real(0.5, 1.2);
    move_to(places.front());
    // A count of 1 brings the first strike almost at once; from then on strike() sets the timer
    // itself.
    next_strike.start(1);
  }

 private:
  static constexpr double sound_priority = 120;
  static constexpr std::array<Transform, 5> places{{{{383.906, 233.66}, {2.114, -2.418}, -20.99},
                                                    {{407.28, 178.88}, {1.667, 2.418}, -28.808},
                                                    {{377.22, 225.382}, {1.371, 1.86}, 15.54},
                                                    {{519.19, 138.149}, {0.356, 0.744}, -77.43},
                                                    {{477, 246.43}, {0.946, 1.493}, -8.126}}};

  void move_to(const Transform& place) {
    position = place.at;
    scale = {place.scale.x, place.scale.y};
    angle = place.angle;
  }

  // Shows the arc again at a random place, which may be the one it has just left. The timer is
  // restarted here with a new wait of 10 to 150, or no further strike would come.
  void strike() {
    visible = true;
    next_strike.start(game.cosmetic_random.real(10, 150));
    move_to(game.cosmetic_random.pick(places));
  }

  void on_animation_end() override { visible = false; }

  // Hiding mutes the crackle and does not stop it, so a strike that comes while the voice still
  // plays only turns it up again. The offset of 1 puts it above the effects volume: 0.4 gives a
  // gain of 1.4, and 0 stays 0.
  void on_step() override {
    if (visible && !game.audio.is_playing(crackle)) {
      crackle = game.audio.play("jergh_sound"_sound, {.priority = sound_priority});
    }
    game.audio.set_gain(crackle, visible ? offset_effects_gain(game, 1) : 0);
  }

  Voice crackle;
  Timer next_strike{*this, [this] { strike(); }};
};

// `particl_ject_smock`: a puff that starts at the jet and is left behind it.
class JetPuff final : public Instance {
 public:
  explicit JetPuff(const Spawn& spawn) : Instance(spawn) {
    Random& look = game.cosmetic_random;
    sprite = "smoke_wisp"_sprite;
    frame = look.whole(0, 4);
    alpha = look.real(0.7, 1);
    scale = Vec2{1, 1} * look.real(0.3, 1);
    // Without a jet the puff stays where it was spawned.
    if (const Instance* jet = player_jet(world)) position = jet->position + Vec2{0, look.real(3)};
  }

 private:
  static constexpr double drift_speed = 4;
  static constexpr double slipstream_speed = 6;

  void on_step() override {
    // From 0.7 to 1 at the start, this leaves a puff about seven to ten steps. Over these it
    // shrinks by some 0.1, so even the smallest, at 0.3, is gone before its scale comes near 0.
    alpha -= 0.1;
    if (alpha <= 0) return destroy();
    scale -= {0.01, 0.01};
    angle += game.cosmetic_random.real(5);
    // A heading is drawn anew each step from 150, 90 and 30, so the puff wavers, and its moves to
    // either side even out.
    position += polar(drift_speed, game.cosmetic_random.pick(std::span{drift_headings}.first(3)));
    if (const PlayerAircraft* jet = player_jet(world)) {
      // Away from the jet's nose: a jet that faces left gives a positive speed. With the jet gone,
      // the last speed is left as it was.
      set_speed_x(jet->faces_left() ? slipstream_speed : -slipstream_speed);
    }
  }
};

// `particl_stor`: a glint that drifts and slowly fades. When few are left, a dying one sows more.
class Mote final : public Instance {
 public:
  explicit Mote(const Spawn& spawn) : Instance(spawn) {
    Random& look = game.cosmetic_random;
    sprite = particle_shape::flare;
    scale = {};
    alpha = look.real(0.2, 1);
    set_heading(look.pick(drift_headings));
    set_speed(look.real(1, 5));
  }

 private:
  static constexpr int enough_motes = 8;
  static constexpr int motes_sown = 10;
  static constexpr Vec2 field{800, 480};

  void on_step() override {
    // The faintest mote, at 0.2, lasts at least 20 steps; a full one takes some 190 on average.
    alpha -= game.cosmetic_random.real(0.0005, 0.01);
    angle += game.cosmetic_random.real(3);
    if (scale.x < full_size) scale += {0.05, 0.05};
    if (alpha > 0) return;
    // The dying mote still counts here: with seven others the count is 8 and nothing is sown, with
    // six it is 7 and ten new ones appear.
    if (world.count(kind) < enough_motes) sow();
    destroy();
  }

  void sow() {
    for (int i = 0; i < motes_sown; ++i) {
      world.spawn(kind, {game.cosmetic_random.real(field.x), game.cosmetic_random.real(field.y)});
    }
  }

  // Drawn before the constructor's body runs. Growth by 0.05 a step may pass it by less than one
  // step: 0.52 ends at 0.55.
  double full_size = game.cosmetic_random.real(0.2, 1);
};

// A variation on the common explosion, with sparks that float away.
std::array<Emitter, 5> trial_explosion(double scale) {
  using namespace effect_types;
  Emitter sparks = trailing_sparks({6, 12, 0.1}, -0.1, {100, 350}, 32);
  sparks.type.follows_direction = false;
  sparks.type.trail = nullptr;
  Emitter rays = streaks(20, 32);
  // Only the length changes: the 0.1 across stays, so the streaks remain thin at any scale.
  rays.type.scale.x = scale;
  Emitter smoke = smoke_cloud;
  smoke.type.speed = {3, 5};
  Emitter flash = swelling_flash(1, 32);
  flash.type.scale = scale + 0.3;
  Emitter fire = round_fireball;
  fire.type.size = {0, 2};
  fire.type.life = {5, 20};
  sparks.type.scale = smoke.type.scale = fire.type.scale = scale;
  return {sparks, rays, smoke, flash, fire};
}

// `sampl`: for trying particles out. Sparks follow the pointer, and a click explodes.
class ParticleSampler final : public Instance {
 public:
  using Instance::Instance;

 private:
  void on_step() override {
    const Touch& touch = game.input.touch();
    position = world.gui_to_room(game.input.hover().value_or(touch.position));
    game.particles.set_position(sparkle, position);
    if (!touch.released) return;
    // The explosion is handed to fx_track, while the sparkle belongs to the sampler, which
    // destroys it in on_clean_up().
    fx_track(game, game.particles.create(trial_explosion(game.cosmetic_random.real(0.3, 0.8)),
                                         {.position = position}));
  }

  void on_clean_up() override { game.particles.destroy(sparkle); }

  ParticleSystem sparkle = game.particles.create(fx_preset(Fx::pointer_sparkle), {});
};

}  // namespace

void register_ambience(Registry& registry) {
  registry.add<SparkFlicker>(Kind::fx_rad_obj2);
  registry.add<JetPuff>(Kind::particl_ject_smock);
  registry.add<Mote>(Kind::particl_stor);
  registry.add<ParticleSampler>(Kind::sampl);
}

}  // namespace parvaz
