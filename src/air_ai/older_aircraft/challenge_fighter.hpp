#pragma once

#include "air_ai/older_aircraft/older_fighter.hpp"
#include "engine/gfx/particles.hpp"

namespace parvaz {

// `mig23_obj11106`: the fighter of the convoy challenge. It starts high, chases the jet and passes it close
// by, pulls up from the bottom of the room, and points at where it flies with a line to its aim marker
// `target_air_anime`, 500 pixels ahead of its nose. Only the convoy's own missiles, and blasts, bring it
// down; it pays whatever ends it.
class ChallengeFighter final : public OlderFighter {
 public:
  explicit ChallengeFighter(const Spawn& spawn);

  bool forght = false;  // it has given up attacking, for good: it chases, but does not fire
  Handle<> marker;

 private:
  void think() override;
  void review_target() override;
  void check_fire() override;
  void stream_trail();

  void on_destroy() override;
  void on_clean_up() override;
  void draw(Canvas& canvas) const override;

  ParticleSystem trail;
  EmitterHandle trail_emitter;
};

// `target_air_anime`: keeps 500 pixels ahead of its fighter's nose, and goes with it.
class AimMarker final : public Instance {
 public:
  AimMarker(const Spawn& spawn, Instance& fighter);

 private:
  // After the fighter has moved.
  void on_end_step() override;

  Handle<> tar;
};

}  // namespace parvaz
