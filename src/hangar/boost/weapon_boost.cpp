/*
 * Sells temporary weapon raises before a battle and then starts it. Taps on the cards only add to
 * a running bill, coin_spent, and raise the card's level; start() pays the whole bill at once and
 * writes the raised levels to the loadout. From then on a countdown holds the screen until the
 * battle begins. Effects are counters and eased values that buy() and start() set and animate()
 * runs down, for the drawing code to read.
 */
#include "hangar/boost/weapon_boost.hpp"

#include <cmath>

#include "battle/endless_start.hpp"
#include "battle/loadout.hpp"
#include "core/fleet.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "hangar/boost/boost_rows.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

constexpr double price_growth = 1.5;
constexpr int appearance_stagger = 6;  // frames from one card to the next
constexpr double appearance_ease = 0.18;
constexpr double held_card_scale = 0.965;
constexpr double held_start_scale = 0.95;
constexpr double press_ease = 0.35;
constexpr double pulse_decay = 0.88;
constexpr int purchase_flash_frames = 21;  // 0.35 s
constexpr int popup_frames = frames_per_second;
constexpr int coin_flash_frames = 14;
constexpr int ceiling_shake_frames = 12;
constexpr int poor_shake_frames = 14;
constexpr double overlay_rise = 0.25;  // a frame

const Label short_of_coins{"سکه‌ی کافی ندارید"};
const Label at_ceiling{"این سلاح در حداکثر سطح است"};

}  // namespace

WeaponBoostScreen::WeaponBoostScreen(const Spawn& spawn) : Instance(spawn) {
  const Fleet& fleet = game.state<Fleet>();
  const JetValues& jet = fleet[fleet.jet_get_selected_config()];
  for (int i = 0; i < boost_row_count; ++i) {
    const BoostRow& row = boost_rows()[static_cast<std::size_t>(i)];
    Card& card = cards[static_cast<std::size_t>(i)];
    // start stays as the mark to measure gains from, while now climbs towards the ceiling.
    card.start = card.now = jet.levels[row.weapon];
    card.ceiling = card.start + row.extra_max;
    card.price = row.first_price;
    card.appearance_delay = appearance_stagger * i;
  }
  // Begins at the real balance, so the counter does not run up when the screen opens.
  coin_display = game.state<Wallet>().coin1;
}

BoostLayout WeaponBoostScreen::layout() const {
  return BoostLayout{game.screen.gui_size()};
}

int WeaponBoostScreen::shown_coins() const {
  // The bill is not yet paid, so it is taken off here; a card is judged by what the others have
  // left.
  return game.state<Wallet>().coin1 - coin_spent;
}

void WeaponBoostScreen::on_step() {
  ++clock;
  toast.step();
  // While the battle loads, input, Back and the card effects are passed over; the overlay is full
  // after four frames.
  if (loading_left) {
    overlay = std::min(1.0, overlay + overlay_rise);
    if (--*loading_left <= 0) {
      loading_left.reset();
      start_endless_battle(game);
    }
    return;
  }
  if (back_button_check(game, Room::room4)) return;

  const BoostLayout places = layout();
  const Touch& touch = game.input.touch();
  held.reset();
  for (int i = 0; i < boost_row_count && !held; ++i) {
    if (held_in(touch, places.buy_zone(i))) held = i;
  }
  start_held = held_in(touch, places.start());
  // Runs before the taps are handled, so a pulse or flash set by a tap is drawn at full strength
  // once before it starts to fade.
  animate(held, start_held);

  if (pressed_in(touch, places.start())) return start();
  for (int i = 0; i < boost_row_count; ++i) {
    if (pressed_in(touch, places.buy_zone(i))) return buy(i);
  }
}

void WeaponBoostScreen::buy(int row) {
  play_click_sfx(game);
  const BoostRow& kind = boost_rows()[static_cast<std::size_t>(row)];
  Card& card = cards[static_cast<std::size_t>(row)];
  if (card.now >= card.ceiling) {
    toast.show(at_ceiling);
    card.shake_frames = ceiling_shake_frames;
    return;
  }
  if (shown_coins() < card.price) {
    toast.show(short_of_coins);
    card.shake_frames = poor_shake_frames;
    return;
  }
  coin_spent += card.price;
  card.price = static_cast<int>(std::lround(card.price * price_growth));
  const int before = card.now;
  // Stops at the ceiling, so the last gain may be less than a step; the pop-up shows the real
  // difference.
  card.now = std::min(card.now + kind.step, card.ceiling);
  card.pulse = 1;
  card.flash_frames = purchase_flash_frames;
  card.popup_frames = popup_frames;
  card.popup_amount = card.now - before;
  coin_flash = coin_flash_frames;
}

void WeaponBoostScreen::start() {
  play_click_sfx(game);
  start_pulse = 1;
  if (coin_spent > 0) {
    // If the payment fails, the bill and the levels stay and no battle starts, so the player can
    // try again.
    if (!coin_spend(game, coin_spent, "weapon_boost_temp")) {
      toast.show(short_of_coins);
      return;
    }
    // Cleared once paid, so that shown_coins() no longer takes it off and it cannot be charged
    // twice.
    coin_spent = 0;
    sync_run(game);
  }
  // Only what was raised goes in place of the jet's own.
  Loadout& loadout = game.state<Loadout>();
  WeaponBoost boost;
  for (int i = 0; i < boost_row_count; ++i) {
    const BoostRow& row = boost_rows()[static_cast<std::size_t>(i)];
    const Card& card = cards[static_cast<std::size_t>(i)];
    if (card.now == card.start) continue;
    boost.*row.slot = card.now;
    loadout.*row.stock = card.now;
  }
  loadout.weapon_boost_pending = boost;
  // Setting the countdown is what puts on_step() into its loading branch from the next frame.
  loading_left = loading_frames;
  overlay = 0;
}

void WeaponBoostScreen::animate(std::optional<int> held_card, bool start_down) {
  for (int i = 0; i < boost_row_count; ++i) {
    Card& card = cards[static_cast<std::size_t>(i)];
    if (card.appearance_delay > 0) {
      --card.appearance_delay;
    } else {
      // Covers 18 percent of the remaining way a frame: 0.18, then 0.33. Such easing never quite
      // arrives, hence the snap to 1.
      card.appearance += (1 - card.appearance) * appearance_ease;
      if (card.appearance > 0.999) card.appearance = 1;
    }
    // With no card held the optional is empty and equals no index, so the cards all ease back to
    // full size.
    const double goal = held_card == i ? held_card_scale : 1;
    card.press_scale += (goal - card.press_scale) * press_ease;
    card.pulse *= pulse_decay;
    for (int* frames : {&card.flash_frames, &card.shake_frames, &card.popup_frames})
      *frames = std::max(0, *frames - 1);
  }
  start_scale += ((start_down ? held_start_scale : 1) - start_scale) * press_ease;
  start_pulse *= pulse_decay;
  coin_flash = std::max(0, coin_flash - 1);
  const double goal = shown_coins();
  // Closes a quarter of the gap a frame, from 500 towards 460 by way of 490 and 482.5, and lands
  // once less than one coin is left.
  coin_display += (goal - coin_display) / 4;
  if (std::abs(goal - coin_display) < 1) coin_display = goal;
}

}  // namespace parvaz
