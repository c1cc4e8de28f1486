#pragma once

#include "battle/health.hpp"
#include "ground/air_defence/turret.hpp"

namespace parvaz {

// The second base of a team's fighter `anim1air`, as the guns see it.
class TeamFighter {
 public:
  // Climbing out or fighting: not on the runway, on the way home or landing.
  virtual bool in_the_fight() const = 0;

 protected:
  ~TeamFighter() = default;
};

// A gun that defends its team against the other's aircraft and falling bombs. It takes the nearest, counts
// bombs as nearer than they are, and leads them.
class TeamGun final : public Turret, public TeamMember {
 public:
  enum class Type { flak, machine_gun };

  TeamGun(const Spawn& spawn, Type gun_type, Team side);

  Handle<> cur_target;
  bool cur_is_bomb = false;

 private:
  void on_step() override;
  void find_target();
  bool sees(const Instance& candidate) const;
  double air_range() const;
  double bomb_range() const;
  Vec2 aim_from(Vec2 point) const;

  void try_to_fire() override;
  void fire_machine_gun(Vec2 muzzle);
  double next_delay() override;

  Type type;
  int frames_to_scan = 0;
};

}  // namespace parvaz
