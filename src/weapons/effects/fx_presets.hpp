#pragma once

#include "weapons/effects/fx.hpp"

namespace parvaz {

// What a numbered effect asset is made of.
ParticlePreset fx_preset(Fx effect);
// The same, but that the puff of a damaged unit becomes the lasting column over a destroyed target.
ParticlePreset fx_preset_of_own_system(Fx effect);

// Whether it is left behind something in flight, frame after frame.
bool is_trail(Fx effect);

}  // namespace parvaz
