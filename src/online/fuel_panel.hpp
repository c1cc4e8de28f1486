#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `fuel_obj`: the account's fuel at the top right of a menu, with a plus button that opens the fuel shop.
// It asks the server again every minute while the tank is not full.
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
