// The older ground vehicles: raiders that a bombing level keeps sending, columns placed in the levels,
// machine-gun carriers and our own trucks. They share one drive and one way of burning, and differ in what
// they carry and what their end pays.
#pragma once

#include <array>
#include <optional>

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/kills.hpp"
#include "ground/air_defence/turret.hpp"
#include "ground/common/footing.hpp"
#include "ground/common/spread.hpp"
#include "ground/terrain/depths.hpp"

namespace parvaz {

// How a vehicle takes the ground. The figures are per frame.
struct OlderDrive {
  double fall_gravity;  // pixels a frame each frame, in the air
  double tilt_rate;     // degrees
  bool push_redrawn;    // its push is drawn again in every frame
  double stuck_jolt;    // degrees that its drawing jerks by when a wall holds it; 0 for a tremor below one
  double climb_jolt;    // degrees more when a wall holds it on its way up
};

inline constexpr OlderDrive car_drive{1, 0.4, false, 0, 0};
inline constexpr OlderDrive gun_carrier_drive{2, 1, true, 20, 10};

// Whose account its end goes to.
enum class OlderSide {
  raider,       // the bombing levels' cars, tanks and pick-ups: kill counter and coins unless withheld
  column,       // placed columns and gun tanks: a tank kill and five coins, however it goes
  gun_carrier,  // score and coins, however it goes
  woken_tank,   // pays as the sleeping tank it was would have
  allied,       // ours: pays nothing and is not a target
};

enum class OlderBurst { none, sky_explosion, impact };

// What it puffs while it is hurt and while it burns.
enum class OlderSmoke {
  flames_then_smoke,  // fire while it is hurt, smoke once it burns
  smoke,              // smoke throughout
  wisps,              // thin black smoke rising
};

// What its wreck leaves beyond the wreck fire.
struct OlderWreck {
  bool full_effects = false;  // fire, flashes and a shock ring
  bool flare = false;
  OlderBurst burst = OlderBurst::none;
  bool blast = false;         // the small blast of `enemy_blast`
  bool blast_zone = false;    // `ex5_obj`, which hurts what stands in it for a while
  bool second_burst = false;  // one more impact burst when it is removed
  bool shock_ring = false;
  bool flag = false;  // it flies one, which falls with it
  bool leaves_burning_count = false;
};

// The trail of road dust that a raider leaves while it drives: none, the full one, or a smaller, fainter one.
enum class OlderDust { none, full, faint };

struct OlderVehicleRow {
  static constexpr double behind_ground = ground_depth + 201;
  static constexpr double column_depth = 499;

  Kind kind;
  SpriteName sprite;
  OlderSide side = OlderSide::raider;
  Spread joon{100};
  std::array<Spread, 3> push{{{0.7, 1}, {1, 1.5}, {1.5, 1.9}}};  // pixels a frame each frame, by difficulty
  const OlderDrive* drive = &car_drive;
  double depth = behind_ground;
  KillReward reward;
  bool pays_on_removal = false;  // its coins, even when swept away or while rewards are withheld
  bool dies_at_once = false;     // no death timer
  std::optional<Kind> turret;
  Vec2 turret_seat{0, -24};  // in the picture
  bool turret_always_carried = false;
  bool turret_lost_in_fire = false;
  bool soldiers = false;
  OlderDust dust = OlderDust::none;
  OlderSmoke smoke = OlderSmoke::flames_then_smoke;
  OlderWreck wreck;
};

// One of them. Its origin is under the middle of its wheels; `tilt` is that of its drawing only.
class OlderVehicle : public Instance, public Health {
 public:
  OlderVehicle(const Spawn& spawn, const OlderVehicleRow& vehicle_row);

  int travel = 1;  // 1 east, -1 west
  double tilt = 0;
  bool burning = false;  // `fals`
  bool dying = false;    // `infjar`

 protected:
  void on_end_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  // Turns at a marker, as our trucks do.
  void turn_to(int direction);
  virtual void on_catching_fire() {}

  const OlderVehicleRow& row;
  const BattleState& battle;

 private:
  static constexpr double wreck_tilt = 191;

  void place_turret();
  void puff(bool burning_frame);
  void take_damage_bands();
  void start_dying();
  void die();
  void burn();
  void drive_on();
  void lean();
  void free_if_stuck();
  void let_out_soldier();

  void pay_at_death();
  void pay_on_removal();
  void leave_wreck();

  Vec2 seat_offset() const;

  Footing footing{*this};
  TargetToken counted{*this};
  TurretSeat seat{*this};
  double push = 0;
  double last_y = 0;
  double wreck_angle = 0;
  double odometer = 0;  // pixels
  bool overturned = false;
  bool on_burning_count = false;  // `tamer`
  double soldiers_left = 0;
  bool soldiers_started = false;

  Timer count_delay{*this, [this] { counted.take(); }};
  Timer death{*this, [this] { die(); }};
  Timer height_check{*this, [this] { remember_height(); }};
  Timer soldier_drop{*this, [this] { let_out_soldier(); }};

  void remember_height() {
    last_y = position.y;
    height_check.start(height_check_frames);
  }
  static constexpr int height_check_frames = 6;
};

}  // namespace parvaz
