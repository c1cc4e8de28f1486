#pragma once

#include "air_ai/enemy_aircraft/enemy_aircraft.hpp"
#include "air_ai/older_aircraft/freeze_hold.hpp"
#include "battle/carried.hpp"

namespace parvaz {

// `uav_isis_obj`: a small drone that rides on its truck until the truck lets it go. Then it flies at the jet,
// breaks away toward the top left corner of the room once it is close, and comes round again. Its only
// weapon is itself: ramming costs the jet dearly. It lets flares go three at a time. Its damage tells only
// once it flies, so the gun alone cannot bring down one that is still carried. One that is put in a room
// with no truck under it flies from the start.
class EnemyDrone final : public EnemyAircraft, public Carried {
 public:
  explicit EnemyDrone(const Spawn& spawn);

  bool carried() const { return !released; }
  // Only its truck lets it go.
  void let_go() override;

  Vec2 aim;  // `tx`, `ty`
  int flar = 5;

 private:
  void add_contact_rules();
  void look_for_target();
  double first_look_gap();
  void think();
  void place_view();
  void rest_flares();
  void fly_flares();
  void next_flare_phase(double draw, int frames);

  void on_step() override;
  void on_destroy() override;

  bool faal = false;    // it has been let go
  double v;             // frames between looks for its target
  double v2;            // degrees of turn at each decision
  double launch_speed;  // pixels a frame
  FreezeHold hold{*this};
  Timer first_look{*this, [this] {
                     if (!hold.frozen(first_look)) looking.start(first_look_gap());
                   }};
  Timer looking{*this, [this] { look_for_target(); }};
  Timer thinking{*this, [this] { think(); }};
  Timer flares_resting{*this, [this] { rest_flares(); }};
  Timer flares_flying{*this, [this] { fly_flares(); }};
};

}  // namespace parvaz
