// The looks of the one-call effects, for Particles::effect.
#pragma once

#include "engine/gfx/particles.hpp"

namespace parvaz {

// The emitters of an effect, medium and white, round the origin.
ParticlePreset effect_parts(Effect kind);

// One of those emitters, brought to a place, a size and a colour.
Emitter fitted_effect_part(Effect kind, Emitter part, Vec2 at, double size, Color color,
                           const Rect& weather_area);

}  // namespace parvaz
