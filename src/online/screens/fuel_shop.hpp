#pragma once

#include "core/ui/buttons.hpp"
#include "core/ui/overlays.hpp"
#include "engine/world/instance.hpp"
#include "online/screens/fuel_offer.hpp"

namespace parvaz {

// `obj_fuel_shop`: the whole screen of `room_fuel_shop`. It shows the tank and its timers and sells the
// packs. A purchase is the server's to make; every outcome is told in a toast.
class FuelShop final : public Instance {
 public:
  explicit FuelShop(const Spawn& spawn);

  Toast toast;

 private:
  void on_step() override;
  void follow_purchase();
  void buy(const FuelOffer& offer);
  void tell(FuelStatus outcome);
  bool purchase_pending() const { return fuel.purchase.status == FuelStatus::pending; }

  // In fuel_shop_drawing.cpp.
  void draw_gui(Canvas& canvas) const override;
  void draw_card(Canvas& canvas, const FuelOffer& offer) const;

  AccountFuel& fuel;
  std::vector<FuelOffer> offers;
  ButtonPress press;
  FuelStatus reported = FuelStatus::idle;
  int frames_waited = 0;  // by the open purchase
  int age = 0;
};

}  // namespace parvaz
