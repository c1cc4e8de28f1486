// Keeps particle systems from outliving their use. The effect controller runs the sweeps, and registering a
// system makes sure that the room has one. An owner may still destroy its system itself. Particle types are
// plain values and need no tracking.
#pragma once

#include "engine/gfx/particles.hpp"

namespace parvaz {

class Game;

// Each returns `system`, which then ends with the room at the latest.
ParticleSystem fx_track(Game& game, ParticleSystem system);    // or once it is over 3 s old and empty
ParticleSystem fx_oneshot(Game& game, ParticleSystem system);  // or once it is over 4 s old and empty
ParticleSystem fx_track_room(Game& game, ParticleSystem system);

// The idle sweep: destroys the systems that are over, and forgets those that are gone.
void fx_tracked_update(Game& game);

// Destroys every registered system and clears the one-call effects.
void fx_room_end_sweep(Game& game);

}  // namespace parvaz
