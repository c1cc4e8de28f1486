#pragma once

#include "engine/world/instance.hpp"
#include "ground/common/gun_laying.hpp"

namespace parvaz {

// The turning gun of an emplacement, a vehicle or a ship. Its position is its pivot. It has no health and
// touches nothing: its host carries it, takes the hits and removes it.
class Turret : public Instance {
 public:
  GunLaying laying;

 protected:
  // The picture points east from its origin. Its second frame is the moment of a shot.
  Turret(const Spawn& spawn, SpriteName picture, double size = 1);

  // Fires if it can. It is not asked while play is frozen.
  virtual void try_to_fire() = 0;
  // The frames until the next try.
  virtual double next_delay() = 0;

  void face(Vec2 target) { laying.face(position, target); }
  // Shows the shot, and gives the point that it starts from.
  Vec2 discharge(double muzzle_length = 20);

  // The gap between its box and the other's, or that of the nearest of a kind; infinite if there is none.
  double gap_to(const Instance& other) const;
  double gap_to(Kind target) const;

  SpriteName look;  // not its `sprite`, which would give it a mask to be turned every frame

 private:
  void pull_trigger();
  void draw(Canvas& canvas) const override;

  Timer trigger{*this, [this] { pull_trigger(); }};
  Timer recoil{*this};
};

// A member that holds a turret for its host: just behind it, in its tint, and gone when the host is.
class TurretSeat {
 public:
  explicit TurretSeat(Instance& owner) : host(owner) {}

  // Makes a turret at `offset` from the host's position, or takes one that is made already.
  void mount(Kind turret, Vec2 offset);
  void mount(Instance* turret);
  // Brings it to `offset` from where the host is now.
  void carry(Vec2 offset) const;
  void clear() const;
  bool taken() const { return static_cast<bool>(seated); }

 private:
  Instance& host;
  Handle<> seated;
  RemovalHook hook{host, [this] { clear(); }};
};

}  // namespace parvaz
