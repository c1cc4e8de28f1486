// The ordinary bomb and rocket, which are used again and again. While parked they touch nothing, so whatever
// meets one in a contact handler has met a live one.
#pragma once

#include "battle/health.hpp"
#include "weapons/munitions/fall_whistle.hpp"
#include "weapons/munitions/munition.hpp"

namespace parvaz {

class PlayerAircraft;

// What the two share: they wait outside the room, unseen, until they are launched.
class PooledMunition : public Munition {
 public:
  bool active = false;

 protected:
  explicit PooledMunition(const Spawn& spawn);

  void activate(SpriteName look, Vec2 at);
  void deactivate();
};

// `bomb`: falls until it meets the ground, a mountain or a vehicle. Destroying it gives no blast.
class Bomb final : public PooledMunition {
 public:
  explicit Bomb(const Spawn& spawn);

  void bomb_activate(const PlayerAircraft& plane);
  // From another aircraft of ours, at its position and with its velocity.
  void drop(Vec2 from, Vec2 velocity);
  // `target`: what it has hit directly.
  void explode(const Instance* target = nullptr);

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;

  FallWhistle whistle{*this};
};

// `racket_obj`: flies straight and ever faster. Its `team` is its owner's, blue unless another is given.
class Rocket final : public PooledMunition, public TeamMember {
 public:
  explicit Rocket(const Spawn& spawn);

  void launch(Vec2 from, double direction, double start_speed);
  void explode(const Instance* target = nullptr);

  Timer fuse{*this, [this] { explode(); }};
  bool pooled = true;  // one from outside the pool is removed when it is spent

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void catch_passed_aircraft();
  bool is_lost() const;
  void retire();
};

// For a target's contact handler. Each does nothing to anything else, or to one that is already spent.
void explode(Instance& bomb);
void explode_rocket(Instance& rocket);

// A free member of the pool; null while all fifteen fly, or in a room without `obj_bomb_pool`.
Bomb* get_bomb(World& world);
Rocket* get_racket(World& world);

// A rocket from outside the pool, without a fuse, as other aircraft fire them.
Rocket& fire_team_rocket(World& world, Team owner_team, Vec2 from, double direction, double start_speed);

}  // namespace parvaz
