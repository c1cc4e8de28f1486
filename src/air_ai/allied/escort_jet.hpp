#pragma once

#include "battle/health.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `obj_airplane1`: a jet of ours that flies beside the player on an operation. It turns toward the point that
// the mission gives it and flies at the speed that it gives, and it touches nothing of the player's jet: not
// its loadout, its fuel nor its flight. It holds in the air while play is frozen, and leaves beyond the room.
class EscortJet final : public Instance, public Health, public TeamMember {
 public:
  explicit EscortJet(const Spawn& spawn);

  void fly_to(Vec2 point, double at_speed);
  void wear(SpriteName look) { sprite = look; }
  // It has reached its point, or passed it as close as it can turn, and flies on as it goes.
  bool there() const { return arrived; }

  Vec2 aim;
  double cruise_speed = 12;  // px a frame
  int tag = 0;               // the mission's own number for it

 private:
  static constexpr double turn_rate = 2.5;  // degrees a frame
  static constexpr double drawn_scale = 0.4;

  void on_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;
  bool within_turn(Vec2 point) const;

  bool arrived = false;
};

}  // namespace parvaz
