#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `manage_mersad`: a bombing level. It cuts the aircraft's loadout to bombs alone, and keeps sending enemy
// ground units in from the west while few are left, up to a number. The battle is then won in the usual way.
class BombingLevel final : public Instance {
 public:
  explicit BombingLevel(const Spawn& spawn);

  static constexpr int most_units = 200;
  static constexpr int bombs = 8;

  int num = 0;  // units sent so far

 private:
  void cut_loadout();
  void send_unit();

  Timer cutting{*this, [this] { cut_loadout(); }};
  Timer spawner{*this, [this] { send_unit(); }};
};

}  // namespace parvaz
