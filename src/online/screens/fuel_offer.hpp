// The cards of the fuel shop: what each offers, and where it lies.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "online/fuel.hpp"

namespace parvaz {

struct FuelOffer {
  std::string id;
  int add = 0;  // units
  int price = 0;
  bool is_full_pack = false;
  // What the server would answer to a purchase; `success` when nothing stands in its way.
  FuelStatus outcome = FuelStatus::success;
  Rect card;

  bool available() const { return outcome == FuelStatus::success; }
};

// One for each pack on sale, from left to right.
std::vector<FuelOffer> fuel_offers(Game& game);

}  // namespace parvaz
