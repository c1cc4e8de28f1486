// Fires and columns of smoke.
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "weapons/effects/effect_types.hpp"
#include "weapons/effects/particle_effect.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

using namespace effect_types;

// Smoke, flames and embers.
constexpr std::array steady_fire{thinned(3, {.type = {.sprite = shape::cloud,
                                                      .size = {0.2, 0.2, 0.01},
                                                      .speed = {1},
                                                      .direction = straight_up,
                                                      .colors = colors(0x5E4B4B, 0x000000, 0x000000),
                                                      .alphas = {0.188, 0.161, 0},
                                                      .life = {80, 180}},
                                             .region = {-8, -1.0625, 8, 13.0625},
                                             .stream = 1}),
                                 Emitter{.type = {.sprite = shape::cloud,
                                                  .size = {0.04, 0.5, 0.002, 0.1},
                                                  .speed = {1.5, 1.5, 0.005},
                                                  .direction = straight_up,
                                                  .orientation = {0, 0, 0, 1},
                                                  .colors = colors(0xFFFA00, 0xFF7700, 0x910000),
                                                  .alphas = {1, 0.788, 0},
                                                  .additive = true,
                                                  .life = {10, 60}},
                                         .region = spread(8, 4),
                                         .distribution = EmitterDistribution::gaussian,
                                         .stream = -2},
                                 Emitter{.type = {.sprite = shape::disk,
                                                  .size = {0.01, 0.1},
                                                  .scale = 0.2,
                                                  .speed = {0.5, 1},
                                                  .direction = {70, 110, 0, 30},
                                                  .orientation = {90, 270},
                                                  .colors = colors(0xFFD800, 0xFF9000, 0xFFB200),
                                                  .alphas = {1, 1, 0},
                                                  .additive = true,
                                                  .life = {60, 180}},
                                         .region = {-11, -9, 9, 1},
                                         .stream = -3}};

// Sparks and tongues of flame.
constexpr std::array fire_burst{Emitter{.type = {.sprite = shape::flare,
                                                 .size = {0.1, 0.2, -0.001},
                                                 .speed = {9, 15},
                                                 .direction = {6, 172},
                                                 .gravity = 0.3,
                                                 .colors = colors(0xFFFF00, 0xFFB200, 0xFFFFFF),
                                                 .alphas = {1, 0.51, 0},
                                                 .additive = true,
                                                 .life = {20, 40}},
                                        .region = spread(32, 32),
                                        .burst = 20},
                                Emitter{.type = {.sprite = shape::flare,
                                                 .size = {0.1, 1, 0, 0.1},
                                                 .speed = {2, 6},
                                                 .direction = {38, 152, 0, 1},
                                                 .gravity = 0.1,
                                                 .orientation = {0, 360, 1},
                                                 .follows_direction = true,
                                                 .colors = colors(0xFFFF00, 0x000000, 0x190000),
                                                 .alphas = {1, 0.361, 0},
                                                 .additive = true,
                                                 .life = {20, 80},
                                                 .trail = &spark_trail},
                                        .region = spread(25, 0),
                                        .shape = EmitterShape::line,
                                        .distribution = EmitterDistribution::gaussian,
                                        .burst = 20}};

// Only a base: size, scale and life are left out here, and the stream of 1 is a starting value,
// because vary_refinery_smoke sets all four. What stands here is common to every column. Gravity
// pulls along 90, which lies inside the starting span of 67 to 108, so it speeds the billows along
// their way instead of turning them back.
constexpr std::array refinery_smoke{Emitter{.type = {.sprite = shape::explosion,
                                                     .speed = {1, 5},
                                                     .direction = {67, 108, 0.1, 1},
                                                     .gravity = 0.01,
                                                     .gravity_direction = 90,
                                                     .orientation = {56, 109},
                                                     .follows_direction = true,
                                                     .colors = colors(0x171717, 0x3B3B3B, 0xC0C0C0),
                                                     .alphas = {1, 1, 0}},
                                            .region = spread(16, 8),
                                            .stream = 1}};

// Bigger billows come less often: the column is as dense, and costs no more to draw.
void vary_refinery_smoke(std::span<Emitter> parts, Random& random) {
  // Works on the first part only, so the list must not be empty, and an emitter added to
  // refinery_smoke would keep its fixed values. The span is writable while refinery_smoke is
  // constexpr, so the caller has to pass a copy.
  Emitter& smoke = parts.front();
  const int magnification = random.whole(1, 4);
  // One draw per call goes to the whole emitter, so the billows of a column share it. The
  // magnification is kept apart in scale, since the stream below depends on that alone.
  smoke.type.size = {random.pick({0.6, 0.8, 0.9, 1.2})};
  smoke.type.scale = magnification;
  // Only the upper bound varies. Each choice lies above the fixed lower bound of 50, which keeps
  // the range in order.
  smoke.type.life = {50, random.pick({80, 100, 150, 200})};
  // The interval grows with the square of the magnification, as the area of a billow does. A
  // negative stream counts how rarely particles come: magnification 2 gives -2, 3 gives -4 (9 / 2
  // in whole numbers) and 4 gives -8. For magnification 1 the division yields 0, which max raises
  // to 1, so the stream is -1 and never 0.
  smoke.stream = -std::max(1, magnification * magnification / 2);
}

// The second extent of the region is 0, so the embers start along a line. They set off over a wide
// arc, 70 to 310, and some hardly move at first, but gravity along 90 gathers them: at 0.01 a
// frame, an ember that lives 300 frames gains 3 along that direction, more than the highest
// starting speed of 2.
constexpr std::array line_of_embers{Emitter{.type = {.size = {0, 4},
                                                     .speed = {0, 2},
                                                     .direction = {70, 310, 0, 20},
                                                     .gravity = 0.01,
                                                     .gravity_direction = 90,
                                                     .colors = colors(0xFFFF00, 0xFAA50B, 0xFF0000),
                                                     .alphas = {1, 1, 0},
                                                     .additive = true,
                                                     .life = {40, 300}},
                                            .region = spread(900, 0),
                                            .stream = -3}};

// Goes with steady_fire and streams as that does. It is an array, even for one element, because
// the row's blaze takes a list just as its parts do.
constexpr std::array steady_blaze{streaming(1, 0, flames(44, 34))};
// It binds the billows, which alone fly apart like balls, into a column.
constexpr std::array smoke_core{streaming(7, 0, rising_smoke(170, 150))};
// Made of fireballs rather than a stream, to match fire_burst, whose emitters have a burst count
// and no stream.
constexpr std::array bursting_blaze{fireballs(6, 74, 90, 40, upward)};

// One row per kind, holding what sets its effect apart; a field left out keeps its default. Arrays
// of different lengths fit the same parts field, so a row only views them, and they must stay at
// namespace scope to outlive the table. A smaller depth is nearer the front. The refinery smoke
// draws its depth for each instance, from -20 to 506, so columns mix with the scenery and may fall
// on either side of fx_depth, 90. The embers, at -600, lie far in front, yet behind the layer at
// -1000 where the screen shake stops.
constexpr ParticleEffectRow fires[]{
    {.kind = Kind::fire_obj,
     .parts = steady_fire,
     .blaze = steady_blaze,
     .end = EffectEnd::with_particles,
     .emitting = {80, 200}},
    {.kind = Kind::fire_pat, .parts = fire_burst, .blaze = bursting_blaze},
    {.kind = Kind::smok_khoramshar,
     .parts = refinery_smoke,
     .blaze = smoke_core,
     .end = EffectEnd::leaving_particles,
     .vary = vary_refinery_smoke,
     .begin = [](ParticleEffect& smoke) { smoke.depth = smoke.game.cosmetic_random.real(-20, 506); }},
    {.kind = Kind::partic_oo, .parts = line_of_embers, .depth = -600, .end = EffectEnd::with_particles},
};

}  // namespace

// ParticleEffect serves every row, so a new fire of this sort needs a row in the table and no
// class or registration of its own.
void register_fires(Registry& registry) {
  registry.add_rows<ParticleEffect>(fires);
}

}  // namespace parvaz
