#pragma once

#include "engine/audio/audio.hpp"
#include "weapons/enemy_missiles/enemy_missile.hpp"

namespace parvaz {

// `havak_miss`: the missile of a base's launcher. It climbs away for 40 frames, then homes on the jet, or a
// flare that comes within 400 px, faster and faster.
class HavakMissile final : public EnemyMissile {
 public:
  explicit HavakMissile(const Spawn& spawn);

 private:
  void on_step() override;
  void on_destroy() override;
  void blow_up();

  int boost = 0;
  double top_speed = 19;
};

// `nois_def_obj`: a jammer's snow over the whole screen, flickering and flipping, with its hiss.
class NoiseOverlay final : public Instance {
 public:
  explicit NoiseOverlay(const Spawn& spawn);

 private:
  void on_destroy() override;
  void on_game_end() override;
  void draw_gui(Canvas& canvas) const override;
  void flicker();

  Voice hiss;
  Vec2 factor{1, 1};
  std::uint32_t grain = 1;  // picks the pattern of the snow
  Timer change{*this, [this] { flicker(); }};
};

// `haleh_jangal`: a jammer's reach in the editor. It spreads out from the mast to two and a half times its
// size, and stays once its ring has run out.
class JammerHalo final : public Instance {
 public:
  explicit JammerHalo(const Spawn& spawn);

 private:
  void on_step() override;
};

}  // namespace parvaz
