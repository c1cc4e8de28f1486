/*
 * Holds a table of emitters for each one-call effect and fits those emitters to a request. The
 * tables describe the medium size round the origin, in colours that are multiplied by the
 * requested one. `effect_parts` picks a table by the value of the Effect, and `fitted_effect_part`
 * then tints, scales and places a copy of one of its emitters. Rain and snow go another way: they
 * keep their particle size and speed, fill the weather area and vary only in number.
 */
#include "engine/gfx/particle_effects.hpp"

namespace parvaz {
namespace {

namespace shape = particle_shape;

// Small, medium and large.
constexpr std::array size_factors{0.45, 1.0, 1.9};
// Factors for `burst` by size grade: rain, with a burst of 2, gives 2, 6 or 12 drops a call.
constexpr std::array weather_counts{1, 3, 6};

constexpr ParticleValue any_angle{0, 360};
// Greys that darken the requested colour when multiplied with it: this one keeps about 71% of each
// channel, `charred` about 28%.
constexpr Color shaded = rgb(0xB4B4B4);
constexpr Color charred = rgb(0x484848);

constexpr Rect within(double radius) {
  return Rect{}.grown(radius);
}

// A light that swells and dies. Additive parts are paler than the effect's colour, as a hot core is.
constexpr Emitter flash(double size, int frames) {
  // The size grows by a twentieth of its first value each frame, so `flash(1.1, 9)` has reached
  // 1.54 at age 8, the last age at which it is drawn.
  return {.type = {.sprite = shape::sphere,
                   .size = {size, size, size / 20},
                   .alphas = {0.8, 0.3, 0},
                   .additive = true,
                   .life = {frames}},
          .burst = 1};
}

// Parts are emitted in this order, which puts the smoke under the flash wherever the newest
// particles are on top. The smoke's gravity points up, so it rises, while the streaks of the
// fourth part fall and leave out the angles straight below. A medium explosion makes 27 particles,
// a small one 2 + 3 + 2 + 3 + 1 = 11.
constexpr std::array explosion{
    Emitter{.type = {.sprite = shape::smoke,
                     .size = {0.4, 0.6, 0.018},
                     .speed = {1, 2.6},
                     .direction = any_angle,
                     .drag = 0.07,
                     .gravity = 0.025,
                     .gravity_direction = 90,
                     .orientation = {0, 360, 0.6},
                     .colors = {shaded, charred, charred},
                     .alphas = {0.5, 0.35, 0},
                     .life = {36, 50}},
            .burst = 6},
    Emitter{.type = {.sprite = shape::explosion,
                     .size = {0.3, 0.5, 0.026},
                     .speed = {0.8, 3.2},
                     .direction = any_angle,
                     .drag = 0.11,
                     .orientation = {0, 360, -1},
                     .colors = {white, white, shaded},
                     .alphas = {0.95, 0.6, 0},
                     .life = {18, 28}},
            .burst = 9},
    Emitter{.type = {.sprite = shape::explosion,
                     .size = {0.3, 0.45, 0.022},
                     .speed = {0.4, 2.2},
                     .direction = any_angle,
                     .drag = 0.11,
                     .orientation = {0, 360, 2},
                     .colors = {white, rgb(0xFFC070), rgb(0xFF6020)},
                     .alphas = {0.8, 0.45, 0},
                     .additive = true,
                     .life = {14, 22}},
            .burst = 4},
    Emitter{.type = {.sprite = shape::sphere,
                     .size = {0.05, 0.09},
                     .scale = {2.4, 1},
                     .speed = {3, 7},
                     .direction = {-20, 200},
                     .drag = 0.05,
                     .gravity = 0.14,
                     .follows_direction = true,
                     .colors = {white, white, charred},
                     .alphas = {1, 0.9, 0},
                     .life = {18, 34}},
            .burst = 7},
    flash(1.1, 9),
};

// The ring widens by 0.11 a frame, from 0.1 to 2.19 at age 19. At 64 units for size 1 that is
// about 140 units across, before `scale` stretches it.
constexpr Emitter shock_ring(Scale scale) {
  return {.type = {.sprite = shape::ring,
                   .size = {0.1, 0.1, 0.11},
                   .scale = scale,
                   .alphas = {1, 0.55, 0},
                   .life = {20}},
          .burst = 1};
}
constexpr std::array ring{shock_ring(1)};
constexpr std::array ellipse{shock_ring({1.4, 0.6})};

constexpr std::array firework{
    Emitter{.type = {.sprite = shape::sphere,
                     .size = {0.07, 0.13, -0.001, 0.02},
                     .scale = {2.2, 1},
                     .speed = {1.5, 7},
                     .direction = any_angle,
                     .drag = 0.06,
                     .gravity = 0.09,
                     .follows_direction = true,
                     .alphas = {1, 0.85, 0},
                     .life = {22, 40}},
            .burst = 40},
    flash(0.8, 9),
};

constexpr std::array smoke{
    Emitter{.type = {.sprite = shape::smoke,
                     .size = {0.4, 0.65, 0.012},
                     .speed = {0.2, 0.7},
                     .direction = any_angle,
                     .drag = 0.02,
                     .orientation = {0, 360, 0.5},
                     .colors = {white, white, shaded},
                     .alphas = {0.38, 0.18, 0},
                     .life = {36, 52}},
            .region = within(12),
            .shape = EmitterShape::ellipse,
            .burst = 4},
};

// Wrecks call this every frame, so it is few and faint.
constexpr std::array smoke_up{
    Emitter{.type = {.sprite = shape::smoke,
                     .size = {0.35, 0.55, 0.018},
                     .speed = {2.2, 4},
                     .direction = {80, 100, 0, 10},
                     .drag = 0.01,
                     .orientation = {0, 360, -0.7},
                     .colors = {white, white, shaded},
                     .alphas = {0.36, 0.14, 0},
                     .life = {42, 62}},
            .region = within(9),
            .shape = EmitterShape::ellipse,
            .burst = 2},
};

// The size shrinks by 80% over the life, whatever its length: 0.75 over 24 frames loses 0.025 a
// frame and nears 0.15.
constexpr Emitter glint(SpriteName sprite, double size, double spin, int frames) {
  return {.type = {.sprite = sprite,
                   .size = {size, size, -0.8 * size / frames},
                   .orientation = {0, 360, spin},
                   .alphas = {1, 0.8, 0},
                   .life = {frames}},
          .burst = 1};
}
constexpr std::array star{glint(shape::star, 0.75, 3, 24), flash(0.6, 10)};
constexpr std::array spark{glint(shape::spark, 0.9, 0, 18), flash(0.4, 8)};
constexpr std::array flare{glint(shape::flare, 1.1, 1, 24), flash(0.55, 14)};

// The first alpha is 0, so a cloud fades in, is strongest at half life and fades out again without
// popping into view.
constexpr std::array cloud{
    Emitter{.type = {.sprite = shape::cloud,
                     .size = {1.6, 2.2, 0.006},
                     .scale = {1.5, 0.75},
                     .speed = {0, 0.15},
                     .direction = any_angle,
                     .alphas = {0, 0.3, 0},
                     .life = {90, 110}},
            .region = {-30, -8, 30, 8},
            .burst = 2},
};

// Weather starts anywhere in its area and fades in, so the area may be of any height.
constexpr std::array rain{
    Emitter{.type = {.sprite = shape::line,
                     .size = {0.4, 0.7},
                     .scale = {1, 0.4},
                     .speed = {13, 17},
                     .direction = {258, 262},
                     .follows_direction = true,
                     .alphas = {0, 0.5, 0},
                     .life = {30, 40}},
            .burst = 2},
};
// The sway of 20 degrees comes on top of a heading between 245 and 295, so a flake moves between
// 225 and 315 degrees, which is still downwards.
constexpr std::array snow{
    Emitter{.type = {.sprite = shape::snow,
                     .size = {0.1, 0.28},
                     .speed = {1.2, 2.4},
                     .direction = {245, 295, 0, 20},
                     .orientation = {0, 360, 1},
                     .alphas = {0, 0.9, 0},
                     .life = {120, 180}},
            .burst = 1},
};

// In the order of Effect.
constexpr std::array<ParticlePreset, 12> effects{explosion, ring,  ellipse, firework, smoke, smoke_up,
                                                 star,      spark, flare,   cloud,    rain,  snow};

// All four parts are scaled, so growth and swing keep their proportion to the starting value.
void enlarge(ParticleValue& value, double factor) {
  value = {value.min * factor, value.max * factor, value.change * factor, value.wiggle * factor};
}

}  // namespace

// The enum value is the index and is not checked, so a new Effect needs its table at the same
// position in `effects`. The returned span views a constant and stays valid.
ParticlePreset effect_parts(Effect kind) {
  return effects[static_cast<std::size_t>(kind)];
}

Emitter fitted_effect_part(Effect kind, Emitter part, Vec2 at, double size, Color color,
                           const Rect& weather_area) {
  // A dark effect gives no light: its flash fades with its colour.
  const double brightness = std::max({color.r, color.g, color.b});
  // Additive parts move 45% of the way to white: pure red becomes (1, 0.45, 0.45). Black would
  // become a grey light, but its brightness of 0 fades that out entirely.
  const Color tint = part.type.additive ? mix(color, white, 0.45).faded(brightness) : color;
  // The tint's alpha replaces that of each key. The fading over a particle's life is kept apart,
  // in `alphas`.
  for (Color& key : part.type.colors) key = {key.r * tint.r, key.g * tint.g, key.b * tint.b, tint.a};

  // The size only selects a grade and is not itself a factor: 0.3 scales by 0.45, 1.2 by 1 and 5
  // by 1.9.
  const std::size_t grade = size < 0.5 ? 0 : size < 1.5 ? 1 : 2;
  // Weather ignores `at`, and its region is replaced before any scaling.
  if (kind == Effect::rain || kind == Effect::snow) {
    part.region = weather_area;
    part.burst *= weather_counts[grade];
    return part;
  }
  const double factor = size_factors[grade];
  enlarge(part.type.size, factor);
  enlarge(part.type.speed, factor);
  // Gravity is scaled along with size and speed, while drag and life are left alone. Paths thus
  // keep their shape and timing and just become larger or smaller.
  part.type.gravity *= factor;
  // Trails call a small effect every frame, so it is fewer as well.
  if (grade == 0) part.burst = (part.burst + 2) / 3;
  // The place goes into the region itself, so the burst needs no point of its own. A radius of 12
  // becomes 22.8 for a large effect, and an empty region becomes the point `at`.
  part.region = Affine::of({at, factor}).bounds(part.region);
  return part;
}

}  // namespace parvaz
