#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `fuel_obj`: the account's fuel, with a plus button that opens the fuel shop; at the top right unless its
// room gives it a place. It asks the server again every minute while the tank is not full.
class FuelPanel final : public Instance {
 public:
  explicit FuelPanel(const Spawn& spawn);

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;
  void refresh_if_filling();

  Timer next_refresh{*this, [this] { refresh_if_filling(); }};
};

}  // namespace parvaz
