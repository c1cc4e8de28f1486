#pragma once

#include <optional>

#include "battle/player_aircraft.hpp"
#include "weapons/munitions/missile.hpp"

namespace parvaz {

struct TeamLaunch {
  Team owner_team = Team::red;
  std::optional<double> launch_dir;  // given by a ground site; else it drops away at the jet's speed
};

// `racket_hdaet_obj_Online_anime`: the guided missile of the duel, whoever fires it. It hunts the other team,
// spirals on its way in, and can be decoyed or shaken off. Its plainer twin `racket_hdaet_obj_Online_self` is
// always blue and flies no spiral.
class TeamMissile final : public Missile, public TeamMember, public Evadable {
 public:
  TeamMissile(const Spawn& spawn, const TeamLaunch& launch);

  void evade_lose_lock() override;

  // A launcher may set these, and the motion, right after the launch.
  Handle<> locked_target;
  double spiral_speed = 0;  // degrees a frame

 private:
  enum class FlightStyle { plain, weaving, slow_turner };
  struct Aim {
    Vec2 point;
    double turn = 0;  // degrees a frame
  };

  void on_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  bool is_plain_twin() const;
  double launch_loudness() const;
  void begin_steering();
  std::span<const Kind> target_priority_list() const;
  bool is_fair_game(const Instance& target) const;
  bool has_targets_left() const;
  Instance* choose_target();
  void notice_evasion();
  Aim take_aim();
  Aim aim_at_lock();
  Aim styled(Aim aim) const;
  Vec2 spiralled(Vec2 point);

  bool is_active = false;  // it steers
  FlightStyle flight_style = FlightStyle::plain;
  double wobble_offset = 0;
  double spiral_angle = 0;
  double spiral_radius_max = 0;
  Vec2 aim_point;  // before weave and spiral
  Timer activation{*this, [this] { begin_steering(); }};
  Timer life{*this, [this] { destroy(); }};
};

TeamMissile& fire_team_missile(World& world, Vec2 from, const TeamLaunch& launch);

}  // namespace parvaz
