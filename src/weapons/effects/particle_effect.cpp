/*
 * Plays one row of effect data as an instance. The constructor creates a system and its emitters,
 * each step shifts the emitters by as much as the instance has moved, and the clean-up removes
 * them. `row.end` decides whether the system goes with the instance or is left to the tracking
 * sweeps.
 */
#include "weapons/effects/particle_effect.hpp"

#include "engine/game.hpp"
#include "weapons/effects/fx_tracking.hpp"

namespace parvaz {

ParticleEffect::ParticleEffect(const Spawn& spawn, const ParticleEffectRow& effect_row)
    : Instance(spawn), row(effect_row) {
  visible = false;
  depth += row.depth;
  // Runs before `position` is read, since it may move the effect, as the sandstorm's does.
  if (row.begin) row.begin(*this);

  emitting_from = position;
  system = game.particles.create({.depth = depth, .position = position});
  if (row.end == EffectEnd::leaving_particles) fx_track(game, system);
  const int frames = game.cosmetic_random.whole(row.emitting.min, row.emitting.max);
  start_emitters(frames);
  // With 0 frames the timer is not started, and `lingering` then has no effect.
  if (frames > 0) life.start(frames + row.lingering);
}

void ParticleEffect::start_emitters(int frames) {
  std::vector<Emitter> parts(row.parts.begin(), row.parts.end());
  if (row.vary) row.vary(parts, game.cosmetic_random);
  // Added after `vary`, so that the blaze is left as it is and comes last in the drawing order.
  parts.insert(parts.end(), row.blaze.begin(), row.blaze.end());
  for (Emitter& part : parts) {
    part.frames = frames;
    emitters.push_back(game.particles.add_emitter(system, part));
  }
}

void ParticleEffect::on_step() {
  if (position != emitting_from) bring_emitters_along();
  if (row.end == EffectEnd::when_spent && game.particles.count(system) == 0) destroy();
}

void ParticleEffect::bring_emitters_along() {
  const Vec2 moved = position - std::exchange(emitting_from, position);
  for (const EmitterHandle handle : emitters) {
    if (Emitter* emitter = game.particles.emitter(handle)) emitter->region = emitter->region.moved(moved);
  }
}

void ParticleEffect::on_clean_up() {
  if (row.end != EffectEnd::leaving_particles) game.particles.destroy(system);
  for (const EmitterHandle handle : emitters) game.particles.remove_emitter(handle);
}

}  // namespace parvaz
