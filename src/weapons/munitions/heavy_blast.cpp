/*
 * Sets off one heavy explosion at a point: damage zone, shake, effect, ring and sound, sized by
 * the given blast.
 */
#include "weapons/munitions/heavy_blast.hpp"

#include "weapons/effects/blast.hpp"

namespace parvaz {

void heavy_blast(Game& game, const HeavyBlast& blast, Vec2 at) {
  blast_zone(game, at, blast.zone_scale);
  screen_shake(game, blast.shake_frames, blast.shake_power);
  fx_burst(game, blast.effect, at);
  shock_ring(game, at, blast.ring_scale);
  play_heavy_blast_sound(game);
}

}  // namespace parvaz
