/*
 * Turns the fuel packs and the wallet into the shop's cards, with amount, price, expected outcome
 * and place. The list is built anew on each call from the predicted fuel, so it holds only for the
 * moment it was made.
 */
#include "online/screens/fuel_offer.hpp"

#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"

namespace parvaz {
namespace {

constexpr double card_side = 400;
constexpr double card_gap = 50;
constexpr double cards_top = 460;
constexpr double least_margin = 40;

// A row of more cards than the screen has room for is squeezed.
Rect card_box(double screen_width, std::size_t index, std::size_t count) {
  // The last gap is not part of the row. Five cards need 2200; a 1920 wide screen leaves 1840, so
  // widths and gaps shrink to 0.836 and the first card starts at 40. The height stays 400.
  const double full_row = static_cast<double>(count) * (card_side + card_gap) - card_gap;
  const double squeeze = std::min(1.0, (screen_width - 2 * least_margin) / full_row);
  const double from_middle = static_cast<double>(index) * (card_side + card_gap) - full_row / 2;
  return Rect::at({screen_width / 2 + from_middle * squeeze, cards_top}, {card_side * squeeze, card_side});
}

FuelStatus expected_outcome(const FuelOffer& offer, int free_space, int coins) {
  // The order matters: with a full tank a full pack adds 0, which would otherwise pass as a
  // purchase.
  if (free_space == 0) return FuelStatus::fuel_full;
  if (offer.add > free_space) return FuelStatus::over_max;
  return coins < offer.price ? FuelStatus::no_coins : FuelStatus::success;
}

}  // namespace

std::vector<FuelOffer> fuel_offers(Game& game) {
  const std::vector<FuelPack>& packs = fuel_init(game).fuel_packs;
  const Wallet& wallet = game.state<Wallet>();
  const int free_space = std::max(0, wallet.fuel_max - fuel_predicted(game));

  std::vector<FuelOffer> offers;
  for (const FuelPack& pack : packs) {
    // The number of offers made so far is the index of this card, so it must be read before the
    // push.
    FuelOffer offer{.id = pack.id,
                    .add = pack.full ? free_space : pack.amount,
                    .price = fuel_pack_price(pack, free_space),
                    .is_full_pack = pack.full,
                    .card = card_box(game.screen.gui_size().x, offers.size(), packs.size())};
    offer.outcome = expected_outcome(offer, free_space, wallet.coin1);
    offers.push_back(std::move(offer));
  }
  return offers;
}

}  // namespace parvaz
