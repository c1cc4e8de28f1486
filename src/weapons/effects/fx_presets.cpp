#include "weapons/effects/fx_presets.hpp"

namespace parvaz {

ParticlePreset fx_preset(Fx) {
  static constexpr Emitter puff[]{{.type = {.sprite = particle_shape::explosion,
                                            .size = {0.3, 0.5},
                                            .colors = {rgb(0xFFD060), rgb(0xE06020), rgb(0x303030)},
                                            .alphas = {1, 0.6, 0},
                                            .life = {20}},
                                   .burst = 1}};
  return puff;
}

}  // namespace parvaz
