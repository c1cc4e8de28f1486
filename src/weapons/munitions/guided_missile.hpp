#pragma once

#include <array>

#include "weapons/munitions/missile.hpp"

namespace parvaz {

struct SalvoPlace {
  int fan_idx = 0;
  int fan_count = 1;
};

// `racket_hdaet_obj`: the jet's guided missile. It falls, ignites, and leads the target that it has locked.
// Those of a salvo fan out, ignite one after another and weave on their way in.
class GuidedMissile final : public Missile {
 public:
  // The kinds that it locks, in the order in which it tries them.
  static std::span<const Kind> target_priority_list();

  explicit GuidedMissile(const Spawn& spawn, SalvoPlace salvo_place = {});

  // It is kept for as long as it exists, however far it goes.
  Handle<> locked_target;

 private:
  enum class SteerMode { chase, fixed_point, lead, straight };
  static constexpr std::size_t trail_len = 10;

  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  bool in_salvo() const { return place.fan_count > 1; }
  void fan_out();

  void update_targeting();
  void steer_at(SteerMode mode, Instance* chased, double rate);
  Instance* choose_target() const;
  Instance* nearest_free(Kind family) const;
  bool is_locked_by_another(const Instance& target) const;

  void ignite();
  void burn(Vec2 nozzle);
  void steer();
  double salvo_sway(double aim_heading, double range) const;
  void ease_drawing();

  void draw_flame_trail(Canvas& canvas) const;
  void draw_nozzle_glow(Canvas& canvas) const;
  void draw_lock_marker(Canvas& canvas) const;

  const SalvoPlace place;
  double fan_dir = 0;  // 1 for the lowest of a salvo, -1 for the highest

  // Frames.
  int ignite_delay = 18;
  int life_t = 0;
  int burn_t = 0;
  int flash_t = 0;
  bool burning = false;
  double flick = 1;                   // the flame's flicker
  std::array<Vec2, trail_len> trail;  // where the nozzle was, newest first

  SteerMode steer_mode = SteerMode::straight;
  Handle<> steer_inst;
  Vec2 chased_motion;     // its displacement in the last frame
  Vec2 steer_point;       // aimed at when there is no such instance
  double steer_rate = 0;  // degrees a frame

  Timer targeting{*this, [this] { update_targeting(); }};
  Timer life{*this, [this] { destroy(); }};
};

}  // namespace parvaz
