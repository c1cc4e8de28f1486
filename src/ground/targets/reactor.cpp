// `oserak_raktor`: the reactor of the reactor operation. It stands and wears as a town house does, and goes
// up in the largest explosion of all the targets.
#include <array>

#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/structure.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/fx_tracking.hpp"

namespace parvaz {
namespace {

// The constructor draws one of the three and keeps it for life. As battered_frames equals looks,
// the sprite has to hold the whole looks as frames 0 to 2 and their battered forms, in the same
// order, as 3 to 5.
constexpr int looks = 3;
constexpr int battered_frames = looks;  // the same three, holed and scorched
constexpr double battered_below = 60;
constexpr double spent_at = 1;
constexpr double zone_scale = 8;
constexpr double ring_growth = 9;

// ---- The burst ----

namespace shape = particle_shape;

// Has to be constexpr, because the emitters and particle types that call it are themselves
// compile-time constants.
constexpr std::array<Color, 3> colors(std::uint32_t birth, std::uint32_t half_life, std::uint32_t death) {
  return {rgb(birth), rgb(half_life), rgb(death)};
}

constexpr ParticleValue straight_up{80, 100};
constexpr ParticleValue thrown{0, 207};
constexpr ParticleValue spinning{0, 360, 1};

// The last alpha is 1, yet a puff still dies away: it is drawn additively, and its last color,
// 0x190000, has 25 of 255 in red and nothing in green or blue, so it adds almost no light. The
// flare emitter holds the addresses of this type and of speck, so both must stay at namespace
// scope and stand above it.
constexpr ParticleType puff{.sprite = shape::explosion,
                            .size = {0.01, 0.2, -0.01, 0.1},
                            .speed = {4, 5},
                            .direction = {80, 100, 0, 1},
                            .gravity = 0.2,
                            .orientation = spinning,
                            .colors = colors(0xFFE100, 0xFF6100, 0x190000),
                            .alphas = {1, 0.361, 1},
                            .additive = true,
                            .life = {5, 20}};

// A speck outlives the flare that leaves it, since its shortest life, 60, is longer than a flare's
// longest, 50. A flare that lasts 50 and leaves a speck of 180 keeps a glow in the air until 230.
constexpr ParticleType speck{.sprite = shape::disk,
                             .size = {0.1},
                             .scale = {0.2, 0.2},
                             .speed = {1, 0.5},
                             .direction = {70, 110, 0, 30},
                             .orientation = {90, 270},
                             .colors = colors(0xFFD800, 0xFF9000, 0xFFB200),
                             .alphas = {1, 1, 0},
                             .additive = true,
                             .life = {60, 180}};

constexpr auto yellow_sparks = colors(0xFFCC00, 0xFFF200, 0xF6FF00);

// In the order of their bursts.
constexpr std::array burst{
    Emitter{.type = {.sprite = shape::explosion,
                     .size = {1, 2, 0.1},
                     .speed = {4, 5},
                     .direction = straight_up,
                     .orientation = spinning,
                     .follows_direction = true,
                     .colors = colors(0x191919, 0x4C3D3D, 0x191919),
                     .alphas = {1, 1, 0},
                     .life = {70, 100}},
            .region = {-32, -32, 32, 32},
            .burst = 5},
    Emitter{.type = {.sprite = shape::cloud,
                     .size = {1, 2},
                     .speed = {0.1, 3},
                     .direction = straight_up,
                     .colors = colors(0x070202, 0x070707, 0x191919),
                     .alphas = {0.902, 0.659, 0},
                     .life = {200, 300}},
            .region = {-32, -32, 32, 32},
            .shape = EmitterShape::ellipse,
            .distribution = EmitterDistribution::gaussian,
            .burst = 20},
    Emitter{.type = {.sprite = shape::line,
                     .size = {0.5, 1},
                     .scale = {1, 0.1},
                     .speed = {20, 30},
                     .direction = thrown,
                     .gravity = 0.29,
                     .gravity_direction = 271,
                     .follows_direction = true,
                     .colors = yellow_sparks,
                     .alphas = {1, 0.439, 0},
                     .life = {10, 50}},
            .region = {-16, -16, 16, 16},
            .shape = EmitterShape::diamond,
            .distribution = EmitterDistribution::gaussian,
            .burst = 40},
    // Each flare trails fiery puffs and leaves a glowing speck that drifts up.
    Emitter{.type = {.sprite = shape::flare,
                     .size = {1, 2},
                     .speed = {5, 10},
                     .direction = thrown,
                     .gravity = 0.09,
                     .gravity_direction = 271,
                     .follows_direction = true,
                     .colors = yellow_sparks,
                     .alphas = {1, 0.439, 0},
                     .life = {10, 50},
                     .trail = &puff,
                     .remains = &speck},
            .region = {-181, -29, 181, 23},
            .shape = EmitterShape::diamond,
            .distribution = EmitterDistribution::gaussian,
            .burst = 50},
    Emitter{.type = {.sprite = shape::ring,
                     .size = {0, 0, 1},
                     .direction = straight_up,
                     .colors = colors(0xFFBF00, 0xFFBF00, 0xFFFFFF),
                     .alphas = {1, 0.38, 0},
                     .additive = true,
                     .life = {15, 20}},
            .burst = 1},
    Emitter{.type = {.sprite = shape::flare,
                     .size = {0, 0, 2},
                     .direction = straight_up,
                     .colors = colors(0xFFBF00, 0xFFFFFF, 0xFFFFFF),
                     .alphas = {1, 0.831, 0},
                     .additive = true,
                     .life = {15, 20}},
            .region = {-40, -26, 24, 38},
            .burst = 1},
    Emitter{.type = {.sprite = shape::explosion,
                     .size = {0, 0, 0.12, 0.1},
                     .speed = {4, 8},
                     .direction = {80, 100, 0.1},
                     .orientation = spinning,
                     .follows_direction = true,
                     .colors = colors(0xFF7B0F, 0xFF630A, 0xFFA530),
                     .alphas = {1, 0.353, 0},
                     .additive = true,
                     .life = {60, 90}},
            .region = {-25, -25, 25, 25},
            .burst = 10},
};

// Older particles are drawn first, so the last bursts lie on top.
void burst_apart(Game& game, Vec2 at) {
  // The emitters are constants that know nothing of where the reactor stands, so the place comes
  // in through the system's position.
  const ParticleSystem system =
      fx_oneshot(game, game.particles.create({.depth = fx_depth, .position = at, .newest_on_top = false}));
  // One pass puts out 5 + 20 + 40 + 50 + 1 + 1 + 10 = 127 particles at once. The trails and
  // remains of the 50 flares come on top of that.
  for (const Emitter& emitter : burst) game.particles.burst(system, emitter);
}

// ---- The reactor ----

const std::vector<HitRule> reactor_hits = town_house_hits();

// Hits and their results are kept apart: take_hit lowers joon, and check_health turns that into a
// frame, smoke or destruction at its next run. No rule in reactor_hits is marked fatal, so even a
// mortal blow waits for the timer, up to town_house_check frames.
class Reactor final : public Target {
 public:
  explicit Reactor(const Spawn& spawn)
      : Target(spawn, "reactor"_sprite, building_depth), look(random.whole(0, looks - 1)) {
    frame = look;
    // Counted from its construction, with no delay, so Target::draw inks it and gives it a pointer
    // from the start.
    counted.take();
    // take_hits keeps references into this list, which is why reactor_hits stands at namespace
    // scope. A list taken straight from town_house_hits() would be gone by the first contact.
    take_hits(reactor_hits);
    check.start(town_house_check);
  }

 private:
  void check_health() {
    check.start(town_house_check);
    // Worked out from look and not from the current frame, so repeated checks don't add up: a
    // reactor with look 1 shows frame 1 down to a joon of 60 and frame 4 below it.
    frame = look + (joon < battered_below ? battered_frames : 0);
    house_smoke(*this);
    if (joon <= spent_at) destroy();
  }

  // Nothing spawned here is handed the reactor itself. Smoke, fires, blast and particles get its
  // position and go on without it.
  void on_destroy() override {
    leave_ruin("reactor_wreck"_sprite);
    world.spawn(Kind::smok_khoramshar, position + Vec2{0, 10});
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{15, 5}, Vec2{-15, -5}, Vec2{5, -10}}) {
      world.spawn(Kind::part_ex, position + offset);
    }
    blast_zone(game, position, zone_scale);
    shock_ring(game, position, ring_growth);
    play_heavy_blast_sound(game);
    burst_apart(game, position);
  }

  const int look;
  Timer check{*this, [this] { check_health(); }};
};

}  // namespace

void register_reactor(Registry& registry) {
  registry.add<Reactor>(Kind::oserak_raktor);
}

}  // namespace parvaz
