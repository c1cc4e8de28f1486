#pragma once

#include "weapons/effects/fx.hpp"

namespace parvaz {

// What a numbered effect asset is made of.
ParticlePreset fx_preset(Fx effect);

}  // namespace parvaz
