// The bullets of the ground forces and of enemy aircraft. Those that aim themselves need only be spawned.
#pragma once

#include "battle/health.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

inline constexpr double shot_depth = 330;  // behind the guns, so that a shot comes out of its barrel

struct ShotRow {
  enum class Stops { nothing, ground, ground_and_mountains };

  Kind kind;
  SpriteName sprite;
  int lifetime = 0;  // frames; 0 leaves it to the shooter
  Stops stopped_by = Stops::ground_and_mountains;
  double size = 1;
  void (*launch)(Instance& shot) = nullptr;  // for one that aims itself
};

// A shot that flies straight, nose first. What it does to its target is mostly the target's own rule.
class GroundShot : public Instance {
 public:
  GroundShot(const Spawn& spawn, const ShotRow& row);

  Timer lifetime{*this, [this] { expire(); }};

 protected:
  void on_step() override { angle = heading(); }
  virtual void expire() { destroy(); }
};

// `ter1_red`: a bullet of either team. It shoots down the other team's bombs, and hurts only its aircraft.
class TeamBullet final : public GroundShot, public TeamMember {
 public:
  explicit TeamBullet(const Spawn& spawn, Team owner_team = Team::red);

 private:
  void on_end_step() override;
  void strike(Instance& aircraft);
};

// Sends a bullet at the target's height, up to 200 pixels times `spread` to either side of it.
void send_bullet(Instance& bullet, Vec2 target, double speed, double spread = 1);
// Makes one and sends it. It makes no sound.
void fire_bullet(World& world, Kind bullet, Vec2 from, Vec2 target, double speed, double spread = 1);

// A rifleman's streak `ter1_3` at an escorted helicopter: as wide of it as a rifle shot at ours, as loud.
void fire_at_escort(World& world, Vec2 from, const Instance& escort);

// The sound and flash of a shot on an aircraft, the damage, and the shot's end.
void strike_aircraft(Instance& shot, Instance& aircraft, double damage, double sound_priority = 2);

}  // namespace parvaz
