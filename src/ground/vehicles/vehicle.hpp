#pragma once

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "ground/common/footing.hpp"
#include "ground/vehicles/vehicle_table.hpp"

namespace parvaz {

// `abrams_obj1` and its family: an enemy vehicle. It drives to and fro along the ground, stops and burns when
// it is badly hit, and pays when it dies of its damage. Its origin is under the middle of its wheels.
class Vehicle : public Instance, public Health {
 public:
  Vehicle(const Spawn& spawn, const VehicleRow& vehicle_row);

  int travel = 1;   // 1 east, -1 west
  double tilt = 0;  // `vis_angle`: of the drawing, not of the mask
  bool burning = false;

 protected:
  static constexpr double burning_joon = 40;

  // From the origin to a point of the picture, as the vehicle now faces and leans.
  Vec2 offset_of(Vec2 picture_point) const;

  void on_end_step() override;

  const VehicleRow& row;

 private:
  void turn_off(int direction);
  void turn_at_broken_bridge();
  void take_rocket(Instance& rocket);
  void take_bullet(Instance& bullet);

  void keep_in_room();
  bool puff_smoke();
  void catch_fire();
  void burn(bool smoke_tick);
  void drive();
  void lean_with_slope();
  void struggle_if_stuck();

  void on_destroy() override;
  void leave_debris();
  void draw(Canvas& canvas) const override;

  const BattleState& battle;
  Footing footing{*this};
  TargetToken counted{*this};
  Timer count_delay{*this, [this] { counted.take(); }};
  Timer bridge_pause{*this};
  double acceleration = 0;  // pixels a frame each frame
  double slope = 0;         // smoothed rise for each pixel driven
  double odometer = 0;      // pixels
  int frames_to_smoke = 0;
  int frames_burnt = 0;
  int frames_stuck = 0;
};

}  // namespace parvaz
