// The ingredients of explosions, fires and trails. Sizes are diameters in pixels. All share one texture page,
// and fire is opaque, not additive, so that it keeps its colour against a bright sky.
// Drawing costs by the area covered, so large parts are few, and an opacity below 0 keeps one undrawn for the
// stretch of its life in which it would hardly show.
#pragma once

#include "engine/gfx/particle_type.hpp"

namespace parvaz::fx_parts {

inline constexpr ParticleValue any_angle{0, 360};
inline constexpr ParticleValue upward{35, 145};

constexpr std::array<Color, 3> colors(std::uint32_t birth, std::uint32_t half_life, std::uint32_t death) {
  return {rgb(birth), rgb(half_life), rgb(death)};
}

// A region that reaches this far to each side.
constexpr Rect spread(double across, double down) {
  return {-across, -down, across, down};
}

inline constexpr auto soot = colors(0x4A403A, 0x46423F, 0x6E6B68);
inline constexpr auto sand = colors(0xC4A484, 0x9C8876, 0xACA298);
inline constexpr auto ash = colors(0x9A948C, 0xA8A5A0, 0xC2C0BC);
inline constexpr auto foam = colors(0xFFFFFF, 0xE2F4FF, 0xB5DCF2);

// A size that starts near `from` pixels and is near `to` after `frames`.
constexpr ParticleValue swelling(double from, double to, int frames, double side = particle_shape::side) {
  return {0.8 * from / side, 1.2 * from / side, (to - from) / frames / side};
}

constexpr ParticleLife about(int frames) {
  return {frames * 3 / 4, frames * 5 / 4};
}

// The light of the first instant.
constexpr Emitter flash(double size, int frames, Color color = rgb(0xFFC878)) {
  return {.type = {.sprite = "soft_light"_sprite,
                   .size = swelling(size, size, frames),
                   .colors = {mix(color, white, 0.5), color, color},
                   .alphas = {0.8, 0.25, -0.1},
                   .additive = true,
                   .life = {frames}},
          .burst = 1};
}

constexpr Emitter starburst(double size, int frames = 6) {
  return {.type = {.sprite = "blast_flash"_sprite,
                   .size = swelling(size, size * 0.7, frames),
                   .orientation = any_angle,
                   .alphas = {1, 0.9, 0},
                   .life = {frames}},
          .burst = 1};
}

// Balls of fire that are thrown up to `reach` pixels, rise and cool into soot.
constexpr Emitter fireballs(int count, double size, double reach, int frames,
                            ParticleValue direction = any_angle) {
  constexpr double drag = 0.12;
  constexpr double fireball_side = 220;  // of the fire within its picture
  return {.type = {.sprite = "spr_ex4"_sprite,
                   .animation = ParticleAnimation::over_life,
                   .size = swelling(size, size * 1.3, frames, fireball_side),
                   .speed = {0.25 * reach * drag, reach * drag},
                   .direction = direction,
                   .drag = drag,
                   .gravity = size / 1000,
                   .gravity_direction = 90,
                   .orientation = {0, 360, 0.3},
                   .alphas = {1.2, 1.2, -0.3},
                   .life = about(frames)},
          .burst = count};
}

// Smoke that shows as the fire dies, and drifts up and away.
constexpr Emitter lingering_smoke(int count, double size, double reach, int frames,
                                  ParticleValue direction = any_angle, std::array<Color, 3> tones = soot) {
  constexpr double drag = 0.05;
  return {.type = {.sprite = "smoke_billow"_sprite,
                   .random_frame = true,
                   .size = swelling(size * 0.6, size * 1.3, frames),
                   .speed = {0.15 * reach * drag, reach * drag},
                   .direction = direction,
                   .drag = drag,
                   .gravity = 0.04,
                   .gravity_direction = 75,
                   .orientation = {-40, 40, -0.2},
                   .colors = tones,
                   .alphas = {-0.3, 0.7, -0.1},
                   .life = about(frames)},
          .burst = count};
}

// A skirt that rolls up to `reach` pixels along the ground, toward `heading`.
constexpr Emitter skirt(int count, double size, double reach, double heading,
                        std::array<Color, 3> tones = sand) {
  Emitter dust = lingering_smoke(count, size, reach, 70, {heading - 3, heading + 3}, tones);
  dust.type.speed.min = dust.type.speed.max / 3;
  dust.type.scale = {1.7, 0.65};
  dust.type.orientation = {};
  dust.type.gravity = 0.012;
  dust.type.alphas = {0.9, 0.55, -0.1};
  dust.region = {0, -size / 6, 0, -size / 6};
  return dust;
}

// Earth or water thrown up in jets, up to `fan` degrees from the upright.
constexpr Emitter spout(int count, double size, double speed, std::array<Color, 3> tones, double fan = 20) {
  const int frames = static_cast<int>(speed * 3.4);
  return {.type = {.sprite = "smoke_wisp"_sprite,
                   .random_frame = true,
                   .size = swelling(size * 0.4, size, frames),
                   .scale = {1.6, 0.9},
                   .speed = {speed * 0.3, speed},
                   .direction = {90 - fan, 90 + fan},
                   .drag = 0.04,
                   .gravity = 0.2,
                   .follows_direction = true,
                   .colors = tones,
                   .alphas = {1.2, 0.75, -0.1},
                   .life = about(frames)},
          .burst = count};
}

constexpr Emitter sparks(int count, double speed, ParticleValue direction = any_angle) {
  return {.type = {.sprite = "spark_streak"_sprite,
                   .size = {0.15 + speed / 70, 0.22 + speed / 32, -0.007},
                   .speed = {speed * 0.35, speed},
                   .direction = direction,
                   .drag = 0.04,
                   .gravity = 0.18,
                   .follows_direction = true,
                   .colors = colors(0xFFFBE0, 0xFFC53D, 0xFF6A14),
                   .alphas = {1, 1, 0},
                   .life = about(static_cast<int>(10 + speed * 1.3))},
          .burst = count};
}

constexpr Emitter debris(int count, double size, double speed, ParticleValue direction = any_angle) {
  return {.type = {.sprite = "debris_shard"_sprite,
                   .random_frame = true,
                   .size = {0.4 * size / particle_shape::side, size / particle_shape::side},
                   .speed = {speed * 0.45, speed},
                   .direction = direction,
                   .drag = 0.012,
                   .gravity = 0.28,
                   .orientation = {0, 360, 11},
                   .alphas = {1, 1, 0},
                   .life = about(static_cast<int>(20 + speed * 3.5))},
          .burst = count};
}

// One puff of a trail.
constexpr Emitter puff(double from, double to, int frames, std::array<Color, 3> tones, double opacity) {
  return {.type = {.sprite = "smoke_wisp"_sprite,
                   .random_frame = true,
                   .size = swelling(from, to, frames),
                   .speed = {0, 0.25},
                   .direction = any_angle,
                   .orientation = {0, 360, 0.8},
                   .colors = tones,
                   .alphas = {opacity, opacity * 0.45, 0},
                   .life = about(frames)},
          .burst = 1};
}

inline constexpr ParticleType cinder_smoke =
    puff(22, 36, 18, colors(0xFFC24A, 0x8A7466, 0x8A8784), 0.65).type;

// Burning pieces that arc away and leave smoke behind them.
constexpr Emitter cinders(int count, double speed, ParticleValue direction = any_angle) {
  Emitter pieces = debris(count, 13, speed, direction);
  pieces.type.speed.min = speed * 0.7;
  pieces.type.drag = 0.025;
  pieces.type.gravity = 0.2;
  pieces.type.life = about(static_cast<int>(speed * 3.6));
  pieces.type.trail = &cinder_smoke;
  return pieces;
}

// Tongues of a fire whose bed is `width` pixels wide.
constexpr Emitter flames(double size, double width) {
  constexpr int frames = 15;
  return {.type = {.sprite = "flame_tongue"_sprite,
                   .random_frame = true,
                   .size = swelling(size, size * 0.4, frames),
                   .scale = {0.9, 1.15},
                   .speed = {size / 45, size / 17},
                   .direction = {80, 96},
                   .orientation = {-10, 10, 0, 6},
                   .colors = colors(0xFFFFFF, 0xFFF0D8, 0xFF8A50),
                   .alphas = {0.7, 1, 0},
                   .life = about(frames)},
          .region = spread(width / 2, 3).moved({0, -size / 5}),
          .distribution = EmitterDistribution::gaussian,
          .burst = 1};
}

// One billow of a column of smoke, which leans with the wind.
constexpr Emitter rising_smoke(double size, int frames) {
  return {.type = {.sprite = "smoke_billow"_sprite,
                   .random_frame = true,
                   .size = swelling(size * 0.3, size, frames),
                   .speed = {1.5, 2.2},
                   .direction = {82, 100, -0.2},
                   .orientation = {-40, 40, 0.4},
                   .colors = soot,
                   .alphas = {0.8, 0.5, 0},
                   .life = about(frames)},
          .region = spread(8, 4).moved({0, -14}),
          .burst = 1};
}

// ---- Variations ----

// In one burst out of `bursts`.
constexpr Emitter one_in(int bursts, Emitter part) {
  part.burst = -bursts;
  return part;
}

// In a system of its own it also streams, about every `period` frames, for `frames` (0 for ever).
constexpr Emitter streaming(int period, int frames, Emitter part) {
  part.stream = -period;
  part.frames = frames;
  return part;
}

// One particle in place of `factor`: for smoke so dense that the others would only be drawn over.
constexpr Emitter fewer(int factor, Emitter part) {
  part.burst = (part.burst + factor - 1) / factor;
  if (part.stream > 0) part.stream = part.stream >= factor ? part.stream / factor : -factor / part.stream;
  return part;
}

// The same for thin smoke: the one is as opaque as they would be on top of each other.
constexpr Emitter thinned(int factor, Emitter part) {
  for (double& alpha : part.type.alphas) {
    double clearness = 1;
    for (int layer = 0; layer < factor; ++layer) clearness *= 1 - alpha;
    alpha = 1 - clearness;
  }
  return fewer(factor, part);
}

// For smoke that has too little fire to wait behind.
constexpr Emitter at_once(Emitter smoke) {
  smoke.type.alphas[0] = smoke.type.alphas[1];
  return smoke;
}

constexpr Emitter scattered(Rect region, Emitter part) {
  part.region = region;
  return part;
}

}  // namespace parvaz::fx_parts
