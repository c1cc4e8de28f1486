// What only the duel's fighters drop and fire. Their bombs carry no team: the blast hurts whoever stands in
// it.
#pragma once

#include "battle/health.hpp"
#include "weapons/munitions/falling_bomb.hpp"
#include "weapons/munitions/timed_bomb.hpp"

namespace parvaz {

// `bomb_1`: falls under the gravity that its fighter gives it, and goes off on the ground.
class FighterBomb final : public FallingBomb {
 public:
  explicit FighterBomb(const Spawn& spawn);
};

// `bomb_gbomb`: glides a long way toward its target under little gravity, and falls free over the last
// stretch.
class FighterGlideBomb final : public FallingBomb {
 public:
  FighterGlideBomb(const Spawn& spawn, Handle<> target);

 private:
  void on_step() override;

  Handle<> glide_target;
};

// `bomb_tbomb`: goes off on the ground, a while after it, or when its target comes near.
class FighterTimedBomb final : public FallingBomb {
 public:
  FighterTimedBomb(const Spawn& spawn, FuseMode mode, int delay, Handle<> target);

 private:
  void on_hit(Instance& other) override;
  void on_step() override;

  FuseMode fuse_mode;
  int fuse_delay;  // frames after it touches the ground
  Handle<> fuse_target;
  bool has_impacted = false;
  int fuse_tick = 0;
  Timer fuse{*this, [this] { destroy(); }};
};

// `ter_air_anime_online`: one of the pair that a fighter's gun fires at its target, within a cone round its
// heading. It passes through terrain; the fighters take its hits.
class FighterBullet final : public Instance, public TeamMember {
 public:
  FighterBullet(const Spawn& spawn, Handle<> target, double shooter_dir, Team owner_team);

 private:
  void on_step() override;
  void on_destroy() override;

  Timer life{*this, [this] { destroy(); }};
};

}  // namespace parvaz
