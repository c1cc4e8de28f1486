#pragma once

#include "engine/clock.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `destro_car`: the burning remains of a unit. Thirty are pooled, which bounds how many burn at once.
class WreckFire final : public Instance {
 public:
  static constexpr int usual_life = 10 * frames_per_second;

  explicit WreckFire(const Spawn& spawn);

  void ignite(Vec2 at, int frames);

  bool active = false;

 private:
  void on_step() override;
  void deactivate();

  int life_time = 0;  // frames left
  bool flared = false;
};

// A free wreck fire, or null while all thirty burn. Works in any room.
WreckFire* get_destro(Game& game);

// Makes all thirty ahead of their use.
void fill_destro_pool(Game& game);

}  // namespace parvaz
