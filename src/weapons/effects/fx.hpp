// The prepared particle effects that everything in a battle shares, and the screen shake. All of it is safe
// to call in any room.
#pragma once

#include "engine/gfx/particles.hpp"

namespace parvaz {

class Game;

// The numbered effect assets.
enum class Fx {
  exhaust = 1,
  vertical_rocket_trail = 4,
  red_missile_trail = 5,
  smoke_trail = 6,
  blue_missile_trail = 7,
  rocket_trail = 8,
  aircraft_blast = 9,
  flare_up = 10,
  tank_hit = 11,
  tank_hit_sparks = 12,
  bomb_blast = 13,
  bomb_blast_dusty = 14,
  flare_glow = 15,
  small_blast = 16,  // an enemy missile's end, a tree catching fire
  damage_smoke = 17,
  target_hit = 19,
  heavy_blast = 20,
  huge_blast = 21,
  target_fire = 22,
  rocket_blast = 23,
  wreck_fire = 26,
  pointer_sparkle = 29,
  impact = 30,
  shell_burst = 31,
  bullet_impact = 32,
};

// The depth of the shared system: just in front of the ground.
inline constexpr double fx_depth = 90;

// Bursts it once into the shared system. Trails and fires are made to be burst every frame.
void fx_burst(Game& game, Fx effect, Vec2 at);
// The same for parts, or a particle type, of the caller's own.
void fx_burst(Game& game, ParticlePreset parts, Vec2 at);
void fx_burst(Game& game, const ParticleType& type, Vec2 at, int count = 1);
// A frame's worth of trail for something fast: bursts at `to` and, where that would leave a gap, on the way.
void fx_trail(Game& game, Fx effect, Vec2 from, Vec2 to);

// A system of its own, already registered with `fx_track`. Smoke and fire go on streaming.
ParticleSystem fx_create(Game& game, Fx effect, Vec2 at, double depth = fx_depth);

// How many particles the shared system holds. Trails do not count.
int fx_particle_count(Game& game);

// Shakes the scene by `power` pixels, dying away over `duration` frames. It replaces a running shake, and
// does nothing in a room without an effect controller.
void screen_shake(Game& game, int duration, double power);

}  // namespace parvaz
