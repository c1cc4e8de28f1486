#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/particle_type.hpp"
#include "engine/random.hpp"

namespace parvaz {

class Canvas;

// Names a particle system. Once that is destroyed, calls with the handle do nothing; so does the default.
struct ParticleSystem {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend constexpr bool operator==(ParticleSystem, ParticleSystem) = default;
};

struct EmitterHandle {
  ParticleSystem system;
  std::uint32_t serial = 0;
};

struct ParticleSystemOptions {
  double depth = 0;  // lower draws in front
  Vec2 position;     // its emitters and live particles are relative to this, and move with it
  bool newest_on_top = true;
};

// The one-call effects.
enum class Effect {
  explosion,
  ring,
  ellipse,
  firework,
  smoke,
  smoke_up,
  star,
  spark,
  flare,
  cloud,
  rain,
  snow
};
enum class EffectLayer { below, above };

// Sizes of the one-call effects. Other numbers count as the nearest of these.
namespace effect_size {
inline constexpr double small = 0;
inline constexpr double medium = 1;
inline constexpr double large = 2;
}  // namespace effect_size

// All particles of the game, in systems that last until they are destroyed. They have their own random
// numbers and need no graphics device.
class Particles {
 public:
  // The two systems that hold the one-call effects. The lower one lies just behind the units, in front of
  // the landscape.
  static constexpr double depth_above = -900;
  static constexpr double depth_below = 400;
  // A system that holds this many particles takes no more.
  static constexpr int system_capacity = 8000;

  struct Listed {
    ParticleSystem system;
    double depth = 0;
  };

  explicit Particles(std::uint64_t seed);
  ~Particles();

  ParticleSystem create(const ParticleSystemOptions& options = {});
  // A system with every emitter of the preset added.
  ParticleSystem create(ParticlePreset preset, const ParticleSystemOptions& options);
  // Its particles vanish with it.
  void destroy(ParticleSystem system);
  bool exists(ParticleSystem system) const;
  void set_position(ParticleSystem system, Vec2 position);
  void set_depth(ParticleSystem system, double depth);
  // Removes its particles and emitters.
  void clear(ParticleSystem system);

  // `at` is relative to the system's position. An emitter gives its `burst`, or without one a frame's
  // `stream`.
  void burst(ParticleSystem system, const ParticleType& type, Vec2 at, int count = 1);
  void burst(ParticleSystem system, const Emitter& emitter, Vec2 at = {});
  void burst(ParticleSystem system, ParticlePreset preset, Vec2 at);

  EmitterHandle add_emitter(ParticleSystem system, const Emitter& emitter);
  // For moving or changing it; null when it is gone. Do not keep the pointer.
  Emitter* emitter(EmitterHandle handle);
  // Its particles live on.
  void remove_emitter(EmitterHandle handle);

  // Rain and snow fall over the whole of `set_weather_area`, wherever `at` is.
  void effect(Effect kind, Vec2 at, double size, Color color, EffectLayer layer = EffectLayer::above);
  void clear_effects();
  void set_weather_area(const Rect& area) { weather_area = area; }

  int count(ParticleSystem system) const;
  // Those of the one-call effects in one layer.
  int effect_count(EffectLayer layer) const;
  int total_count() const;
  // Not counting the two of the one-call effects.
  int system_count() const;

  // Once a step.
  void update();

  // Every system, deepest first and in order of creation at one depth.
  const std::vector<Listed>& systems() const { return by_depth; }
  void draw(Canvas& canvas, ParticleSystem system) const;

 private:
  struct Particle;
  struct System;
  struct TypeInUse;

  const System* find(ParticleSystem system) const;
  System* find(ParticleSystem system);
  void list(ParticleSystem system, double depth);
  void unlist(ParticleSystem system);
  std::uint32_t intern(const ParticleType& type);
  void emit(System& system, const Emitter& emitter, Vec2 at, int count);
  void advance(System& system);
  void emit_trails(System& system);
  void run_emitters(System& system);
  void draw_particle(Canvas& canvas, const Particle& particle) const;

  Random random;
  std::vector<System> slots;
  std::vector<Listed> by_depth;
  std::vector<TypeInUse> types;
  std::uint32_t emitters_made = 0;
  ParticleSystem effects_below;
  ParticleSystem effects_above;
  Rect weather_area{0, 0, 1920, 1080};
};

}  // namespace parvaz
