// The sandstorm, the fog, and the jet's shadow on the ground.
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/effect_types.hpp"
#include "weapons/effects/fx_tracking.hpp"
#include "weapons/effects/particle_effect.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

using namespace effect_types;

// Together with the region of `blown_sand` this starts the clouds at x -34 to -18, outside the
// left edge, and y 1604 to 1804. From there they drift to the right.
constexpr Vec2 storm_source{-22, 1703};
constexpr double storm_sound_priority = 3;

// The clouds are so large that one in ten frames already makes a closed wall.
constexpr std::array blown_sand{Emitter{.type = {.sprite = shape::cloud,
                                                 .size = {4, 8},
                                                 .speed = {5, 6},
                                                 .direction = {-11, 14},
                                                 .orientation = {-350, 349},
                                                 .colors = colors(0xBA6845, 0xEBB476, 0x824426),
                                                 .alphas = {0.56, 0.73, 0.1},
                                                 .life = {700, 1000}},
                                        .region = {-12, -99, 4, 101},
                                        .stream = -10}};

// Blows for a random 250 to 900 frames, which gives about 25 to 90 clouds. `with_particles` is
// needed to end it then, as a cloud lives 700 to 1000 frames and would hang on long after the last
// one was emitted.
constexpr ParticleEffectRow sandstorm{.kind = Kind::disto_partic,
                                      .parts = blown_sand,
                                      .depth = -10000,
                                      .end = EffectEnd::with_particles,
                                      .emitting = {250, 900},
                                      .begin = [](ParticleEffect& storm) {
                                        // Replaces the spawn point. This works because the
                                        // constructor creates the system only after `begin` has
                                        // run.
                                        storm.position = storm_source;
                                        play_sfx(storm.game, "sound_tofan"_sound, storm_sound_priority);
                                      }};

// `particl_clud`: now and then lets five clouds drift along the top of the room. They outlast it.
class Fog final : public Instance {
 public:
  explicit Fog(const Spawn& spawn) : Instance(spawn) {
    // Drawn once, so all clouds of one fog share this stretch, while their size and the depth of
    // their band are drawn anew for each release.
    clouds.type.scale = {game.cosmetic_random.real(0.5, 1), 0.5};
    next_release.start(2);
  }

 private:
  // Restarts its own timer, so releases follow each other at 900 to 2000 frames. Clouds live 1000
  // to 2000, so two groups may overlap, or the sky may be empty for a while.
  void release() {
    Random& look = game.cosmetic_random;
    next_release.start(look.real(900, 2000));
    clouds.type.size = {0, look.real(2, 6)};
    clouds.region = {0, 0, world.room_size().x, look.real(250)};
    game.particles.burst(system, clouds);
  }

  // Registered for the whole room because it can be empty between two releases: under `fx_track`
  // the idle sweep would destroy it then, and the next burst would have no system.
  ParticleSystem system = fx_track_room(game, game.particles.create());
  Emitter clouds{.type = {.sprite = "spr_unnamed"_sprite,
                          .random_frame = true,
                          .speed = {0.7, 1},
                          .direction = {-13, 14},
                          .orientation = {-3, 9},
                          .follows_direction = true,
                          .colors = colors(0x80FFFF, 0xFFFFFF, 0xC0C0C0),
                          .alphas = {0, 2, 0},  // past 1, so that it is whole for half its life
                          .life = {1000, 2000}},
                 .burst = 5};
  Timer next_release{*this, [this] { release(); }};
};

// `shadow_air_new`: runs along the ground of a tall room, larger and darker the lower the jet flies.
class JetShadow final : public Instance {
 public:
  explicit JetShadow(const Spawn& spawn) : Instance(spawn) {
    sprite = "jet_shadow"_sprite;
    alpha = 0;
  }

 private:
  static constexpr double ground_line = 1900;
  static constexpr double low_flight_line = 1661;
  static constexpr Vec2 full_scale{3.47, 2.46};
  static constexpr double growth = 0.08;  // a frame
  static constexpr double shrinkage = 0.1;

  // Either bound may be passed by less than one step. From 1 toward 3.47 it takes 31 steps of 0.08
  // and stops at 3.48; on the way back 25 steps of 0.1 end at 0.98.
  static double next_scale(double now, double full, bool low) {
    if (low) return now < full ? now + growth : now;
    return now > 1 ? now - shrinkage : now;
  }

  void on_step() override {
    const Instance* jet = player_jet(world);
    alpha = jet ? clamp01(jet->position.y / ground_line - 0.5) : 0;
    if (!jet) return;
    position = {jet->position.x, ground_line};
    const bool low = jet->position.y > low_flight_line;
    scale = {next_scale(scale.x, full_scale.x, low), next_scale(scale.y, full_scale.y, low)};
  }
};

}  // namespace

void register_weather(Registry& registry) {
  // `ParticleEffect` keeps a reference to its row, so it is given the static row itself and not a
  // copy that might end before it.
  registry.add<ParticleEffect>(sandstorm.kind, std::cref(sandstorm));
  registry.add<Fog>(Kind::particl_clud);
  registry.add<JetShadow>(Kind::shadow_air_new);
}

}  // namespace parvaz
