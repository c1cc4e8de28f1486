/*
 * Runs the fuel shop: it renews the offers each step, turns a press on a card into a purchase and
 * reports how that purchase ends. The purchase itself lives in the shared AccountFuel, so it
 * outlasts this screen. The screen compares its status with the last one reported to notice a
 * change.
 */
#include "online/screens/fuel_shop.hpp"

#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"

namespace parvaz {
namespace {

constexpr int purchase_timeout_frames = 15 * frames_per_second;
constexpr int toast_frames = 5 * frames_per_second / 2;

struct OutcomeNotice {
  FuelStatus outcome;
  const char* text;
  Color color;
};

// Idle and pending have no entry, so tell() passes over them silently.
constexpr OutcomeNotice notices[]{
    {FuelStatus::success, "خرید انجام شد", Palette::green},
    {FuelStatus::no_coins, "سکه کافی نیست", Palette::red},
    {FuelStatus::fuel_full, "باک پر است", Palette::orange},
    {FuelStatus::over_max, "این بسته از جای خالی باک بیشتره", Palette::orange},
    {FuelStatus::busy, "چند لحظه صبر کن و دوباره بزن", Palette::orange},
    {FuelStatus::error, "ارتباط با سرور برقرار نشد", Palette::red},
};

}  // namespace

FuelShop::FuelShop(const Spawn& spawn) : Instance(spawn), fuel(fuel_init(game)), offers(fuel_offers(game)) {
  fuel_refresh(game);
  // A purchase left open by an earlier visit is still waited for.
  if (!purchase_pending()) fuel.purchase.status = FuelStatus::idle;
}

void FuelShop::on_step() {
  ++age;
  toast.step();
  fuel_tick(game);
  // Fuel and coins may have changed since the last step, so the cards are rebuilt before a press
  // is matched to them.
  offers = fuel_offers(game);
  if (back_button_check(game)) return;
  follow_purchase();

  const Touch& touch = game.input.touch();
  std::vector<Rect> cards;
  for (const FuelOffer& offer : offers) cards.push_back(offer.card);
  // The press is stepped even during a purchase, so that its state keeps following the touch; only
  // buying is held back. The chosen index refers to the offers built in this same step.
  const auto chosen = press.step(touch, box_at(cards, touch.position));
  if (chosen && !purchase_pending()) buy(offers[static_cast<std::size_t>(*chosen)]);
}

void FuelShop::follow_purchase() {
  if (reported != fuel.purchase.status) {
    reported = fuel.purchase.status;
    tell(reported);
    if (reported == FuelStatus::success) play_click_sfx(game);
  }
  // The count restarts whenever no purchase is pending, so each one gets its own 15 seconds.
  frames_waited = purchase_pending() ? frames_waited + 1 : 0;
  if (frames_waited > purchase_timeout_frames) fuel_buy_timeout(game);
}

void FuelShop::buy(const FuelOffer& offer) {
  // A card that cannot be bought only explains why, and no request is made for it.
  if (!offer.available()) {
    tell(offer.outcome);
    return;
  }
  play_click_sfx(game);
  // Either way the next status is news, even if it is the same as the last one.
  reported = fuel_buy(game, offer.id) ? FuelStatus::pending : FuelStatus::idle;
}

void FuelShop::tell(FuelStatus outcome) {
  for (const OutcomeNotice& notice : notices) {
    if (notice.outcome == outcome) toast.show(notice.text, notice.color, toast_frames);
  }
}

}  // namespace parvaz
