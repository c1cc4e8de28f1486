/*
 * Draws the fuel shop from the state that the step code prepared: the balance, the tank with its
 * timers, the cards and the hints. The step counter drives both the entrance and the pulse, so
 * drawing changes no state. Backgrounds go down before what lies on them, and the toast and back
 * button come last, outside the entrance fade.
 */
#include "core/text/strings.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "online/screens/fuel_shop.hpp"

namespace parvaz {
namespace {

// The entrance is complete at the 13th step, as 12 steps reach only 0.96.
constexpr double fade_in_rate = 0.08;  // a frame
constexpr double pressed_scale = 0.96;
// This falls inside the tank's panel, which reaches from 180 to 390 around a bar at 250 to 300.
constexpr double timers_y = 345;

const Label title{"فروشگاه بنزین"};
const Label fuel_label{"بنزین"};
const Label coins_label{"سکه"};
const Label next_unit{"یک واحد بعدی"};
const Label full_tank_in{"پر شدن کامل"};
const Label tank_is_full{"باک پر است"};
const Label attack_cost{"هزینه‌ی هر حمله"};
const Label fill_up{"پر کردن باک"};
const Label buying{"در حال خرید..."};
const Label free_hint{"صبر کن تا خودش پر بشه ، رایگان"};
const Label refill_hint{"هر چند دقیقه یک واحد اضافه می‌شه"};

// A fifth or less is red and half or more is green: of 50 units, 10 are red, 24 orange and 25
// green.
Paint tank_face(double share) {
  if (share <= 0.2) return Palette::red_face;
  return share < 0.5 ? Palette::orange_face : Palette::green_face;
}

// The box is measured from the right edge of the screen, so it keeps its margin of 40 at any
// width.
void draw_balance(Canvas& canvas, double screen_width, int coins) {
  const Rect box{screen_width - 400, 43, screen_width - 40, 107};
  const double y = box.centre().y;
  ui_plate(canvas, box, {.cut = 14, .edge = Palette::gold.faded(0.8), .shadow = 0.4});
  ui_text(canvas, coins_label, {box.right - 26, y}, {.align = Align::right});
  ui_price(canvas, coins, {box.left + 22, y},
           {.size = font_sample_3, .color = Palette::gold, .align = Align::left, .max_width = 240});
}

void draw_tank(Canvas& canvas, const Rect& bar, const Wallet& wallet) {
  ui_panel(canvas, {bar.left - 40, bar.top - 70, bar.right + 40, bar.bottom + 90});
  const double y = bar.top - 34;
  ui_text(canvas, fuel_label, {bar.right - 4, y}, {.size = font_sample_3, .align = Align::right});
  ui_text(canvas, ratio_text(wallet.fuel, wallet.fuel_max), {bar.left + 4, y},
          {.size = font_sample_3, .color = Palette::gold, .align = Align::left});
  // A capacity of 0 is divided as 1, which keeps the share a finite number.
  const double share = static_cast<double>(wallet.fuel) / std::max(1, wallet.fuel_max);
  ui_bar(canvas, bar, share, {.fill = tank_face(share), .cut = 12, .from_right = true});
  ui_ticks(canvas, {bar.left + 14, bar.bottom + 4, bar.right - 14, bar.bottom + 14});
}

void draw_timers(Canvas& canvas, const Rect& bar, Game& game) {
  const Wallet& wallet = game.state<Wallet>();
  const Vec2 middle{bar.centre().x, timers_y};
  // With a full tank there is no next unit to wait for. Leaving here also keeps the count of
  // further units below from becoming negative.
  if (wallet.fuel >= wallet.fuel_max) {
    ui_text(canvas, tank_is_full, middle, {.size = font_sample_2 * 1.15, .color = Palette::green});
    return;
  }
  const AccountFuel& fuel = fuel_init(game);
  const double to_next = fuel_seconds_to_next(game);
  // The unit already under way is counted by its remaining time, and only the ones after it by the
  // full interval. With 7 of 10 units, 120 seconds to the next and 300 for each, this gives 120 +
  // 2 * 300 = 720.
  const double to_full = to_next + (wallet.fuel_max - wallet.fuel - 1) * fuel.fuel_regen_sec;
  const auto caption = [](Align align) { return TextStyle{.color = Palette::text_soft, .align = align}; };
  // The captions read from right to left, so the nearest event stands at the right end of the bar.
  ui_pair(canvas, next_unit, fuel_fmt_time(to_next), {bar.right, timers_y}, white, caption(Align::right));
  ui_pair(canvas, full_tank_in, fuel_fmt_time(to_full), middle, white, caption(Align::centre));
  ui_pair(canvas, attack_cost, fuel.fuel_cost, {bar.left, timers_y}, Palette::orange, caption(Align::left));
}

}  // namespace

void FuelShop::draw_gui(Canvas& canvas) const {
  const Vec2 screen = game.screen.gui_size();
  const double middle = screen.x / 2;
  const double appear = clamp01(age * fade_in_rate);
  // The dimming stays outside the fade and has its full strength from the first frame.
  ui_dim(canvas, 0.55);
  {
    // The fade holds until the end of this block, so everything in it appears together.
    const auto fade = canvas.faded(appear);
    ui_title(canvas, title, {middle, 75}, font_sample_3 * 1.4, 260);
    draw_balance(canvas, screen.x, game.state<Wallet>().coin1);
    const Rect bar{middle - 560, 250, middle + 560, 300};
    // The tank's panel must be drawn before the timers, which lie on top of it.
    draw_tank(canvas, bar, game.state<Wallet>());
    draw_timers(canvas, bar, game);

    for (int index = 0; const FuelOffer& offer : offers) {
      // The index must match the order in which the step code handed the cards to the press, or
      // the wrong card would shrink.
      Transform motion = scaled_about(offer.card.centre(), press.is_down(index) ? pressed_scale : 1);
      // Later cards start lower but all arrive together: halfway through, the first is 30 below
      // its place and the second 45. The index moves on here, after the press has been asked.
      motion.at.y += (1 - appear) * (60 + 30 * index++);
      const auto moved = canvas.transformed(motion);
      draw_card(canvas, offer);
    }
    // The toast takes the hints' place.
    const auto giving_way = canvas.faded(1 - toast.opacity());
    ui_text(canvas, free_hint, {middle, 930}, {.size = font_sample_2 * 1.1, .color = Palette::green});
    ui_text(canvas, refill_hint, {middle, 975}, {.color = Palette::text_soft, .bold = false});
  }
  // Being outside the block above, an outcome is readable even while the screen still fades in.
  toast.draw(canvas, Rect::around({middle, screen.y - 90}, {660, 60}));
  back_button_draw(game, canvas);
}

void FuelShop::draw_card(Canvas& canvas, const FuelOffer& offer) const {
  const Rect& card = offer.card;
  const bool lit = offer.available();
  const double pulse = ui_pulse(age);
  // Heights are measured from the card's top, and the middle follows the card's width, which may
  // be squeezed.
  const auto below_top = [&](double distance) { return Vec2{card.centre().x, card.top + distance}; };

  // An offer that cannot be bought gets the plain face and border. The pulsing glow is kept for a
  // full pack that can be bought.
  ui_plate(canvas, card,
           {.cut = 26,
            .face = lit ? Paint::vertical(rgb(0x3E3826), Palette::ink) : Palette::panel_face,
            .edge = lit ? Palette::gold.faded(0.8) : Palette::border,
            .brackets = lit ? Palette::gold : Palette::steel.faded(0.6),
            .glow = lit && offer.is_full_pack ? Palette::gold.faded(0.2 + 0.3 * pulse) : no_color,
            .glow_reach = 26,
            .shadow = 0.5});
  if (lit) canvas.glow(below_top(110), 110, Palette::gold.faded(0.28));
  ui_picture_fit(canvas, "sokht_icon"_sprite, Rect::around(below_top(110), {card.width(), 110}),
                 {.color = lit ? white : rgb(0x808080)});

  // Text keeps 30 free on either side, so a card squeezed to 334 leaves it 274.
  const double room = card.width() - 60;
  const Label amount = "+" + std::to_string(offer.add);
  const Color ink = lit ? Palette::gold_light : Palette::text_dim;
  // The amount in a full pack varies with the free space, so a caption says what it does; with a
  // full tank it reads "+0".
  if (offer.is_full_pack) {
    ui_text(canvas, fill_up, below_top(205),
            {.size = font_sample_3 * 0.9, .color = lit ? Palette::text : ink, .max_width = room});
    ui_text(canvas, amount, below_top(250), {.size = font_sample_3, .color = ink, .max_width = room});
  } else {
    ui_text(canvas, amount, below_top(225), {.size = font_sample_3 * 1.7, .color = ink, .max_width = room});
  }

  const Rect button{card.left + 40, card.bottom - 105, card.right - 40, card.bottom - 35};
  const ButtonColors& colors = lit ? gold_button : disabled_button;
  // The button is drawn without words, because the text below changes its content and strength
  // during a purchase.
  ui_btn(canvas, button, {}, {.colors = colors});
  TextStyle price{
      .size = font_sample_3 * 0.9, .color = colors.label, .max_width = button.width() - 24, .shadow = 0};
  // The purchase belongs to the whole shop, so every card shows the waiting text, not just the
  // chosen one.
  if (purchase_pending()) {
    price.color = colors.label.faded(0.5 + 0.5 * pulse);
    ui_text(canvas, buying, button.centre(), price);
  } else {
    ui_text(canvas, std::to_string(offer.price) + " " + coins_label.logical(), button.centre(), price);
  }
}

}  // namespace parvaz
