#pragma once

#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

// `creat_anime_air`: sends enemy fighters in from either end of the room. In endless battle they come once
// the score reaches 500, more of them and sooner as the battle's intensity grows, and more still while the
// player flies high; elsewhere two at most, now and then.
class EnemyJetSpawner final : public Instance {
 public:
  explicit EnemyJetSpawner(const Spawn& spawn);

  void next_in(int frames) { tick.start(frames); }

 private:
  void send();
  void send_in_endless_battle();
  void send_fighter(double highest_y, double lowest_y);

  Timer tick{*this, [this] { send(); }};
};

}  // namespace parvaz
