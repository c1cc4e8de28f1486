// Descriptions of particles and of what emits them: plain values, fit for constexpr tables.
// Rates are per frame, angles are degrees counterclockwise from east.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/asset_name.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/gfx/transform.hpp"

namespace parvaz {

// The built-in shapes: white, centred, and 64 units across at size 1.
namespace particle_shape {
inline constexpr double side = 64;
inline constexpr SpriteName pixel = "particle_pixel"_sprite;
inline constexpr SpriteName disk = "particle_disk"_sprite;
inline constexpr SpriteName square = "particle_square"_sprite;
inline constexpr SpriteName line = "particle_line"_sprite;
inline constexpr SpriteName star = "particle_star"_sprite;
inline constexpr SpriteName circle = "particle_circle"_sprite;
inline constexpr SpriteName ring = "particle_ring"_sprite;
inline constexpr SpriteName sphere = "particle_sphere"_sprite;
inline constexpr SpriteName flare = "particle_flare"_sprite;
inline constexpr SpriteName spark = "particle_spark"_sprite;
inline constexpr SpriteName explosion = "particle_explosion"_sprite;
inline constexpr SpriteName cloud = "particle_cloud"_sprite;
inline constexpr SpriteName smoke = "particle_smoke"_sprite;
inline constexpr SpriteName snow = "particle_snow"_sprite;
}  // namespace particle_shape

// A quantity that starts between `min` and `max` (in either order), grows by `change` every frame, and
// swings by up to `wiggle` either way.
struct ParticleValue {
  double min = 0;
  double max = min;
  double change = 0;
  double wiggle = 0;

  friend constexpr bool operator==(const ParticleValue&, const ParticleValue&) = default;
};

struct ParticleLife {
  int min = 60;
  int max = min;

  friend constexpr bool operator==(ParticleLife, ParticleLife) = default;
};

enum class ParticleAnimation { still, looping, over_life };

struct ParticleType {
  SpriteName sprite = particle_shape::pixel;
  ParticleAnimation animation = ParticleAnimation::still;
  bool random_frame = false;

  ParticleValue size{1};
  Scale scale;
  ParticleValue speed;  // never falls below 0
  ParticleValue direction;
  double drag = 0;  // the share of its speed that it loses each frame
  double gravity = 0;
  double gravity_direction = 270;
  ParticleValue orientation;
  bool follows_direction = false;  // the orientation is added to the direction of motion

  // At birth, at half life and at death.
  std::array<Color, 3> colors{white, white, white};
  std::array<double, 3> alphas{1, 1, 1};
  // Each particle keeps, in place of `colors`, one random mix of the first colour and this one.
  std::optional<Color> mixed_with;
  bool additive = false;
  ParticleLife life;

  // Every frame each particle emits `trail_count` of this type (counted as a stream is), which must outlive
  // the particles: name a constant.
  const ParticleType* trail = nullptr;
  int trail_count = 1;
  // One of this type is born where each particle ends; it too must outlive the particles.
  const ParticleType* remains = nullptr;

  friend constexpr bool operator==(const ParticleType&, const ParticleType&) = default;
};

// A line runs from the region's top-left corner to its bottom-right one.
enum class EmitterShape { rectangle, ellipse, diamond, line };
enum class EmitterDistribution { linear, gaussian, inverse_gaussian };

struct Emitter {
  ParticleType type;
  Rect region;  // relative to the system's position, or to the point of a burst
  EmitterShape shape = EmitterShape::rectangle;
  EmitterDistribution distribution = EmitterDistribution::linear;
  // Counts of particles; a negative count means one particle with a chance of 1 in that many.
  int burst = 0;   // at once, when the emitter is added or burst
  int stream = 0;  // every frame, for as long as it is in a system
  int frames = 0;  // it leaves its system after streaming this long; 0 for never
};

// A prepared effect.
using ParticlePreset = std::span<const Emitter>;

}  // namespace parvaz
