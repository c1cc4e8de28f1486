// What several effect objects have in common.
#pragma once

#include "weapons/effects/fx_parts.hpp"

namespace parvaz::effect_types {

using namespace fx_parts;
namespace shape = particle_shape;

// Within ten degrees either side of 90, which is up.
inline constexpr ParticleValue straight_up{80, 100};
// From yellow through orange to red.
inline constexpr auto burning = colors(0xFFFF00, 0xFFA040, 0xFF0000);

// Other types hold its address in `trail`, so it has to live as long as they are used; an inline
// constexpr object does, and is the same one wherever this header is included. The alpha comes
// back to 1 at the end, so it is the last colour that puts the trail out: blended additively, the
// near-black 0x190000 adds hardly any light.
inline constexpr ParticleType spark_trail{.sprite = shape::explosion,
                                          .size = {0.01, 0.2, -0.01, 0.1},
                                          .speed = {4, 5},
                                          .direction = {80, 100, 0, 1},
                                          .gravity = 0.2,
                                          .orientation = {0, 360, 1},
                                          .colors = colors(0xFFE100, 0xFF6100, 0x190000),
                                          .alphas = {1, 0.361, 1},
                                          .additive = true,
                                          .life = {5, 20}};

// Sparks that point along their flight and shed spark_trail behind them. The result is a value, so
// a caller may change its own copy, even to take the trail away. Directions run from 60 to 360 and
// leave out the wedge from 0 to 60. `reach` sizes the region on both axes. Gravity and life
// together set the character: 0.4 with a life of 20 to 60 soon pulls the sparks down, -0.1 with
// 100 to 350 lets them float.
constexpr Emitter trailing_sparks(ParticleValue speed, double gravity, ParticleLife life, double reach) {
  return {.type = {.sprite = shape::spark,
                   .size = {0.1, 0.1, -0.002},
                   .speed = speed,
                   .direction = {60, 360},
                   .gravity = gravity,
                   .orientation = {90, 360},
                   .follows_direction = true,
                   .colors = colors(0xFFFD87, 0xB20000, 0xFFB200),
                   .alphas = {1, 1, 0},
                   .additive = true,
                   .life = life,
                   .trail = &spark_trail},
          .region = spread(reach, reach),
          .shape = EmitterShape::ellipse,
          .burst = 10};
}

// The star is squeezed to a tenth of its height and turned along its flight, which makes a streak
// of it; a caller that sets another `scale` has to keep y small. The shortest life is fixed at 5,
// so `longest_life` must not be below that. The gaussian distribution gathers the starts towards
// the middle.
constexpr Emitter streaks(int longest_life, double region_height) {
  return {.type = {.sprite = shape::star,
                   .size = {0.2, 0.6, 0, 0.1},
                   .scale = {1, 0.1},
                   .speed = {10, 12, 0.1},
                   .direction = {0, 360, 0.1},
                   .follows_direction = true,
                   .colors = colors(0xFF9205, 0xFFFA00, 0xFFFFFF),
                   .alphas = {0.588, 0.541, 0.051},
                   .life = {5, longest_life}},
          .region = spread(32, region_height),
          .shape = EmitterShape::ellipse,
          .distribution = EmitterDistribution::gaussian,
          .burst = 30};
}

// `flatness` is the height for a width of 1: at 1 the flash is as high as it is wide, at 0.3 it is
// a low, broad glow. The size starts at 0 and grows by its third number, while the second alpha is
// 0 already, so the flash has faded before its life of 15 to 20 is over.
constexpr Emitter swelling_flash(double flatness, double region_height) {
  return {.type = {.sprite = shape::flare,
                   .size = {0, 0, 1},
                   .scale = {1, flatness},
                   .colors = colors(0xFFDB19, 0xFFFFFF, 0xFFFFFF),
                   .alphas = {0.627, 0, 0},
                   .additive = true,
                   .life = {15, 20}},
          .region = spread(32, region_height),
          .burst = 1};
}

// Near-black colours would all but vanish under additive blending, so it stays off here. The life
// of 50 to 80 outlasts the 10 to 30 of round_fireball, so smoke is left when the fire is out.
inline constexpr Emitter smoke_cloud = thinned(2, {.type = {.sprite = shape::cloud,
                                                            .size = {1, 2, 0.01},
                                                            .speed = {4, 5},
                                                            .direction = any_angle,
                                                            .orientation = {0, 360, 1},
                                                            .colors = colors(0x000000, 0x1A1A1A, 0x190000),
                                                            .alphas = {1, 0.11, 0},
                                                            .life = {50, 80}},
                                                   .region = spread(25, 0),
                                                   .shape = EmitterShape::ellipse,
                                                   .burst = 50});

// The last alpha is 0.169 and not 0, so a fireball goes out with a small jump, which its dark grey
// last colour softens under additive blending.
inline constexpr Emitter round_fireball{.type = {.sprite = shape::explosion,
                                                 .size = {0.5, 1, 0.01},
                                                 .speed = {1},
                                                 .direction = any_angle,
                                                 .colors = colors(0xFFD800, 0xFF710C, 0x4C4C4C),
                                                 .alphas = {1, 0.58, 0.169},
                                                 .additive = true,
                                                 .life = {10, 30}},
                                        .region = spread(32, 32),
                                        .burst = 10};

// Sparks from a small spot under a slowly rising column: of fire and smoke, or, in other colours, of spray.
inline constexpr std::array column_burst{trailing_sparks({1, 5, 0.1}, 0.3, {5, 20}, 5),
                                         streaks(10, 12.515762),
                                         fewer(3, {.type = {.sprite = shape::cloud,
                                                            .size = {0.1, 1, 0.01},
                                                            .speed = {0.5, 2},
                                                            .direction = {79, 81},
                                                            .orientation = {0, 360, 1},
                                                            .colors = colors(0x000000, 0x000000, 0x190000),
                                                            .alphas = {1, 0.431, 0},
                                                            .life = {50, 120}},
                                                   .region = spread(25, 0),
                                                   .shape = EmitterShape::ellipse,
                                                   .burst = 50}),
                                         swelling_flash(0.3, 15),
                                         Emitter{.type = {.sprite = shape::explosion,
                                                          .size = {0.1, 0.2, 0.02},
                                                          .speed = {1, 2},
                                                          .direction = {74, 86},
                                                          .colors = colors(0xFFD800, 0xFF710C, 0x4C4C4C),
                                                          .alphas = {1, 0.29, 0},
                                                          .additive = true,
                                                          .life = {30, 50}},
                                                 .region = spread(15, 15),
                                                 .burst = 10}};

}  // namespace parvaz::effect_types
