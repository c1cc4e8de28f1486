#pragma once

#include "air_ai/enemy_aircraft/enemy_aircraft.hpp"
#include "air_ai/older_aircraft/freeze_hold.hpp"
#include "battle/battle_state.hpp"

namespace parvaz {

// `hilicopter_obj`: an enemy gunship that waits on its spot until the jet comes near, then lifts off, climbs
// to its patrol height and flies back and forth across the battlefield, leaning into its travel. It fires a
// missile when the jet passes close. It is a live target, and ramming it costs the jet its life.
class EnemyHelicopter final : public EnemyAircraft {
 public:
  explicit EnemyHelicopter(const Spawn& spawn);

  bool fly = false;  // it has lifted off
  bool up = false;   // it has reached its patrol height; only then can it crash
  double p = 0;      // lean in degrees
  double rand;       // patrol speed in pixels a frame, negative to the left
  double rand2;      // pixels of ground clearance below which it climbs
  int missle = 1;
  double tt;  // a launch needs it below 20

 private:
  void add_contact_rules();
  void crash(bool with_fireball);
  void patrol();
  void lean_to(double degrees);
  void show_damage();
  void check_fire();

  void on_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  bool fals = false;   // it burns
  bool tamer = false;  // it is counted among the burning
  TargetToken counted{*this};
  FreezeHold hold{*this};
  Timer fire_check{*this, [this] { check_fire(); }};
  Timer reload{*this, [this] {
                 if (!hold.frozen(reload)) missle = 1;
               }};
};

}  // namespace parvaz
