#pragma once

#include "air_ai/enemy_aircraft/enemy_aircraft.hpp"
#include "air_ai/enemy_aircraft/flare_dispenser.hpp"
#include "air_ai/older_aircraft/freeze_hold.hpp"
#include "battle/kills.hpp"

namespace parvaz {

class PlayerAircraft;

// How an older fighter chooses its shot once the jet lies on its line of fire: it draws r from
// [0, draw_limit) and fires by where r falls.
struct FireRules {
  double draw_limit;
  double missile_up_to;           // a launch, unless the last one was just now
  double gun_with_missiles_from;  // a bullet, while it has missiles left
  double gun_alone_from;          // a bullet, once they are gone
  double aim_turn;                // degrees toward the jet that the line of fire may lead its nose
  bool shot_ends_pull_up;         // each bullet ends a pull-up a few frames later
};

// What the two older enemy fighters share: a decision every one to three frames, a fire check along a line of
// fire, a latch after each launch, a pull-up that ends by itself, flares, an ammunition refill and damage
// shown as sinking. Everything of it holds while play is frozen. Its timers run in the order in which they
// are declared here, the shared ones among the others.
class OlderFighter : public EnemyAircraft {
 public:
  int missle;       // missiles left
  int ter;          // bullets left
  bool fl = false;  // pulling up: no chasing and no firing
  bool t = false;   // a missile has just been launched
  FlareDispenser flares{*this};

 protected:
  OlderFighter(const Spawn& spawn, SpriteName look, const FireRules& fire_rules);

  // The decision. It re-arms itself.
  virtual void think() = 0;
  // Whatever the kind does a little after a chasing decision.
  virtual void review_target() = 0;
  virtual void check_fire();

  // Fires if the jet lies on the line of fire.
  void fire_on_line(const PlayerAircraft& jet);
  // Sinks ever faster as damage mounts, and is destroyed below `dead_below`. False once it is gone.
  bool sink(double dead_below);
  // Turns toward `point` by at most so many degrees, gathers speed up to `top_speed` and faces its motion.
  void steer(Vec2 point, double most_degrees, double top_speed);
  // A point on the top edge of the room, anywhere along it.
  Vec2 somewhere_on_top();
  void next_thought();
  void bomb_now_and_then(double chance);

  void on_step() override;

  FreezeHold hold{*this};
  Timer launch_latch{*this, [this] {
                       if (!hold.frozen(launch_latch)) t = false;
                     }};
  Timer target_review{*this, [this] {
                        if (!hold.frozen(target_review)) review_target();
                      }};
  Timer fire_check{*this, [this] {
                     if (!hold.frozen(fire_check)) check_fire();
                   }};
  Timer pull_up_end{*this, [this] {
                      if (!hold.frozen(pull_up_end)) fl = false;
                    }};
  Timer thinking{*this, [this] { think(); }};
  Timer refill{*this, [this] { resupply(); }};

 private:
  void launch();
  void shoot(const PlayerAircraft& jet);
  void resupply();

  const FireRules& rules;
};

}  // namespace parvaz
