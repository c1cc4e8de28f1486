#pragma once

#include <span>
#include <vector>

#include "engine/gfx/particles.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class ParticleEffect;

// What ends an effect, and what becomes of its particles then.
enum class EffectEnd {
  when_spent,         // it goes with its last particle
  with_particles,     // its time runs out, and they vanish with it
  leaving_particles,  // its time runs out, and they live out their lives
};

struct ParticleEffectRow {
  Kind kind;
  ParticlePreset parts;
  ParticlePreset blaze;  // opaque fire over the parts, whose additive light is lost against a daytime sky
  double depth = 0;
  EffectEnd end = EffectEnd::when_spent;
  ParticleLife emitting{0};  // frames; 0 for as long as the room lasts
  int lingering = 0;         // frames that it stays after that
  // Makes one instance's copy of the parts differ from the next one's.
  void (*vary)(std::span<Emitter> parts, Random& random) = nullptr;
  // Whatever else its creation brings, run before the particles start.
  void (*begin)(ParticleEffect& effect) = nullptr;
};

// An explosion, a fire, a splash or weather: an instance that is nothing but a particle system of its own.
// Its emitters follow it when it is moved.
class ParticleEffect final : public Instance {
 public:
  ParticleEffect(const Spawn& spawn, const ParticleEffectRow& effect_row);

 private:
  void on_step() override;
  void on_clean_up() override;
  void start_emitters(int frames);
  void bring_emitters_along();

  const ParticleEffectRow& row;
  ParticleSystem system;
  std::vector<EmitterHandle> emitters;
  Vec2 emitting_from;
  Timer life{*this, [this] { destroy(); }};
};

}  // namespace parvaz
