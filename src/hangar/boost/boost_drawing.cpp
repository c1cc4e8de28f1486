// How the weapon boost screen looks: dark plates over the hangar, one card for each stock, gold where coins
// will buy.
#include <fmt/core.h>
#include <cmath>

#include "core/ui/back_button.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "hangar/boost/boost_rows.hpp"
#include "hangar/boost/weapon_boost.hpp"

namespace parvaz {
namespace {

const Label header_label{"افزایش موقت سلاح برای این عملیات"};
const Label current_caption{"سطح فعلی"};
const Label bought_caption{"افزایش این عملیات"};
const Label raise_label{"افزایش"};
const Label ceiling_label{"حداکثر"};
const Label start_label{"شروع عملیات"};
const Label loading_label{"در حال بارگذاری"};

constexpr double rise_on_entry = 46;  // units from below
constexpr double card_cut = 22;
// Must match the count that buy() puts in flash_frames: draw_card divides by it, so that the flash
// starts at exactly 1.
constexpr int purchase_flash_frames = 21;
constexpr double popup_rise = 56;
constexpr double card_inset = 26;

// Swings between 0 and 1, one full turn in about 79 frames.
double breath(int clock) {
  return 0.5 + 0.5 * std::sin(clock * 0.08);
}

// The titles are as the table has them; shaped once for the run.
const Label& title_of(int row) {
  // Built on the first call and kept, so the returned reference stays good. The row must be from 0
  // to 3, as the index is not checked.
  static const std::array<Label, boost_row_count> titles = [] {
    std::array<Label, boost_row_count> shaped;
    for (std::size_t i = 0; i < shaped.size(); ++i) shaped[i] = Label{boost_rows()[i].title};
    return shaped;
  }();
  return titles[static_cast<std::size_t>(row)];
}

// An empty whole gives 0 instead of a division by zero; 30 of 120 gives 0.25.
double share(int part, int whole) {
  return whole > 0 ? std::clamp(static_cast<double>(part) / whole, 0.0, 1.0) : 0;
}

}  // namespace

// Painted from back to front: the dimmed background, the cards and buttons, then the toast, with
// the loading overlay last so that it covers the Back button too.
void WeaponBoostScreen::draw_gui(Canvas& canvas) const {
  const BoostLayout places = layout();
  const Rect screen = Rect::at({}, places.size);
  ui_dim(canvas, 0.45);
  ui_fade_v(canvas, {screen.left, 0, screen.right, BoostLayout::band}, Palette::night, 0.85, 0.35);
  ui_fade_v(canvas, {screen.left, screen.bottom - BoostLayout::band, screen.right, screen.bottom},
            Palette::night, 0.35, 0.85);
  draw_header(canvas, places);
  draw_coins(canvas, places);
  for (int i = 0; i < boost_row_count; ++i) draw_card(canvas, places, i);
  draw_start(canvas, places);
  if (toast.showing()) {
    // The toast hangs from the start button's box, its centre 56 units above the top edge, so it
    // follows that button on any GUI size.
    const Rect start = places.start();
    toast.draw(canvas, Rect::around({start.centre().x, start.top - 56}, {760, 70}));
  }
  back_button_draw(game, canvas);
  if (loading() || overlay > 0) ui_loading_overlay(canvas, clock, overlay, loading_label);
}

void WeaponBoostScreen::draw_header(Canvas& canvas, const BoostLayout& places) const {
  const Vec2 centre = places.header();
  // Measured with the same size and width limit as the text drawn below, so the rules beside it
  // begin 24 units clear of its real ends.
  const double drawn =
      ui_text_width(canvas, header_label, {.size = font_sample_3, .max_width = places.header_width()});
  for (const double side : {-1.0, 1.0}) {
    const double inner = centre.x + side * (drawn / 2 + 24);
    const double outer = centre.x + side * (places.header_width() / 2 + 40);
    // On the left side outer is less than inner, hence the absolute length. With text 600 wide and
    // a header width of 1080, a rule runs from 324 to 580 units from the centre.
    ui_rule(canvas, {(inner + outer) / 2, centre.y}, std::abs(outer - inner), Palette::gold.faded(0.6));
    ui_symbol(canvas, Symbol::diamond, {outer + side * 10, centre.y}, 16, Palette::gold);
  }
  ui_text(canvas, header_label, centre,
          {.size = font_sample_3, .color = Palette::gold_light, .max_width = places.header_width()});
}

void WeaponBoostScreen::draw_coins(Canvas& canvas, const BoostLayout& places) const {
  // The 14 matches coin_flash_frames in weapon_boost.cpp, so a purchase starts the flash at 1 and
  // it fades evenly to 0.
  const double flash = static_cast<double>(coin_flash) / 14;
  const Color color = mix(Palette::text, Palette::gold, flash);
  const Rect plate = Rect::around(places.coin_counter(), {260, 70});
  ui_plate(canvas, plate,
           {.cut = 14, .face = Palette::block_face, .edge = Palette::gold.faded(0.4 + 0.5 * flash)});
  // The counter glides through fractions towards the balance, so it is rounded to whole coins for
  // show.
  ui_price(canvas, std::to_string(static_cast<int>(std::lround(coin_display))), plate.centre(),
           {.size = font_sample_2, .color = color});
}

void WeaponBoostScreen::draw_card(Canvas& canvas, const BoostLayout& places, int row) const {
  const Card& card = cards[static_cast<std::size_t>(row)];
  // Cards still waiting for their turn to appear have nothing to show yet.
  if (card.appearance < 0.002) return;
  const Rect base = places.cards[static_cast<std::size_t>(row)];
  // The swing shrinks with the frames left and ends at rest: it stays within 9.6 units at 12
  // frames and 11.2 at 14.
  const double shake = std::sin(card.shake_frames * 1.7) * card.shake_frames * 0.8;
  const Vec2 offset{shake, (1 - card.appearance) * rise_on_entry};
  const double scale = card.press_scale * (1 + 0.03 * card.pulse);
  // The fade, the shift and the scaling are held in named objects to the end of the function, so
  // everything below can be placed as if the card were at rest.
  const auto fade = canvas.faded(card.appearance);
  const auto moved = canvas.transformed({.at = offset});
  const auto pressed = canvas.transformed(scaled_about(base.centre(), scale));

  // A card counts as bought once its level is above the jet's own; this alone turns its brackets,
  // badge and second block gold.
  const bool bought = card.now > card.start;
  const double flash = static_cast<double>(card.flash_frames) / purchase_flash_frames;
  ui_plate(canvas, base,
           {.cut = card_cut,
            .face = Palette::panel_face,
            .edge = mix(Palette::border, Palette::gold_light, flash),
            .brackets = bought ? Palette::gold : Palette::steel,
            .glow = Palette::gold.faded(0.5 * flash),
            .shadow = 0.4});
  // held is set from the buy zone, yet the whole card darkens.
  if (held == row) ui_oct(canvas, base, card_cut, Palette::night.faded(0.25));

  // The picture and the title.
  const Rect picture = Rect::around({base.centre().x, base.top + 130}, {190, 190});
  // Where the icon has no size to give, a plain block fills the same place, so the card keeps its
  // shape.
  if (ui_sprite_size(canvas, boost_rows()[static_cast<std::size_t>(row)].icon)) {
    ui_picture_fit(canvas, boost_rows()[static_cast<std::size_t>(row)].icon, picture);
  } else {
    ui_block(canvas, picture);
  }
  ui_text(canvas, title_of(row), {base.centre().x, base.top + 262},
          {.size = font_sample_2, .max_width = base.width() - 2 * card_inset});

  // The badge with the value, which bounces after a purchase.
  const double bounce = flash > 0 ? 0.35 * std::sin((1 - flash) * 3.14159265358979) : 0;
  {
    const Vec2 at{base.right - 56, base.top + 52};
    // The bounce follows half a sine wave as the flash runs out: scale 1 at the start, 1.35
    // halfway, 1 at the end. The inner scope ends the scaling before the blocks below are drawn.
    const auto pop = canvas.transformed(scaled_about(at, 1 + bounce));
    const Rect badge = Rect::around(at, {92, 48});
    ui_plate(canvas, badge, {.cut = 10, .face = bought ? Palette::gold_face : Palette::steel_face});
    ui_text(canvas, std::to_string(card.now), at,
            {.size = font_sample,
             .color = bought ? Palette::text_on_gold : Palette::text,
             .max_width = 80,
             .shadow = 0});
  }

  // Block 1: the level now, of the ceiling.
  const double left = base.left + card_inset;
  const double right = base.right - card_inset;
  const Rect first = {left, base.top + 300, right, base.top + 410};
  ui_block(canvas, first);
  ui_text(canvas, current_caption, {first.right - 16, first.top + 26},
          {.size = font_sample, .color = Palette::text_dim, .align = Align::right});
  ui_text(canvas, fmt::format("{} / {}", card.now, card.ceiling), {first.left + 16, first.top + 26},
          {.size = font_sample, .align = Align::left});
  // Measured from zero, unlike the second bar, which counts from the jet's own level. With a start
  // of 5, a ceiling of 25 and a level of 10, this one shows 0.4 and the second 0.25.
  ui_seg_bar(canvas, {first.left + 16, first.top + 62, first.right - 16, first.top + 86},
             share(card.now, card.ceiling));

  // Block 2: what this battle gains.
  const Rect second = {left, base.top + 428, right, base.top + 538};
  ui_block(canvas, second, bought ? Palette::gold.faded(0.5) : Palette::border);
  ui_text(canvas, bought_caption, {second.right - 16, second.top + 26},
          {.size = font_sample, .color = Palette::text_dim, .align = Align::right});
  const Color gained = bought ? Palette::gold_light : Palette::text_dim.faded(0.6);
  ui_text(canvas, fmt::format("+{}", card.now - card.start), {second.left + 44, second.top + 26},
          {.size = font_sample, .color = gained, .align = Align::left});
  ui_symbol(canvas, Symbol::upgrade, {second.left + 26, second.top + 26}, 24, gained);
  // The same as the row's extra_max, because the constructor sets the ceiling that far above the
  // start.
  const int extra = card.ceiling - card.start;
  ui_seg_bar(canvas, {second.left + 16, second.top + 62, second.right - 16, second.top + 86},
             share(card.now - card.start, extra),
             {.fill = bought ? Palette::gold_face : Paint{Palette::steel},
              .empty = Palette::unlit.faded(bought ? 0.55 : 0.3)});

  // Drawn inside the card's shift and scaling, so the button moves with it, while on_step tests
  // touches against the unmoved zone.
  draw_buy_button(canvas, places.buy_zone(row), row);

  // The pop-up of what a tap gained.
  if (card.popup_frames > 0) {
    // Runs from 0 to 1 in a second, as buy() sets popup_frames to frames_per_second. Halfway, the
    // text has risen 28 units and is half faded.
    const double age = 1 - static_cast<double>(card.popup_frames) / frames_per_second;
    const auto popup_fade = canvas.faded(1 - age);
    ui_text(
        canvas, fmt::format("+{}", card.popup_amount),
        {base.centre().x, picture.centre().y - age * popup_rise},
        {.size = font_sample_3, .color = Palette::gold_light, .outline = 3, .outline_color = Palette::night});
  }
}

void WeaponBoostScreen::draw_buy_button(Canvas& canvas, const Rect& zone, int row) const {
  const Card& card = cards[static_cast<std::size_t>(row)];
  // Tested before the price, in the same order as buy(), so a full card shows no price at all.
  if (card.now >= card.ceiling) {
    ui_btn(canvas, zone, ceiling_label, {.colors = steel_button});
    return;
  }
  // The same comparison that buy() makes, on coins less those already promised, so a gold button
  // is one whose tap will be accepted.
  const bool affordable = shown_coins() >= card.price;
  ui_btn(canvas, zone, raise_label,
         {.colors = affordable ? gold_button : disabled_button,
          .glow = affordable ? 0.15 + 0.25 * breath(clock) : 0,
          .pressed = held == row});
  ui_price(
      canvas, std::to_string(card.price), {zone.left + 64, zone.centre().y},
      {.size = font_sample, .color = affordable ? Palette::text_on_gold : Palette::text_dim, .shadow = 0});
}

void WeaponBoostScreen::draw_start(Canvas& canvas, const BoostLayout& places) const {
  const Rect box = places.start();
  // The eased press scale and the pulse of a tap are multiplied, so the button can shrink under
  // the finger and still kick by up to 4 percent.
  const auto pressed = canvas.transformed(scaled_about(box.centre(), start_scale * (1 + 0.04 * start_pulse)));
  ui_btn(canvas, box, start_label,
         {.symbol = Symbol::play, .glow = 0.25 + 0.35 * breath(clock), .pressed = start_held});
  // Twice as fast as breath(), a turn in about 39 frames. It moves the chevrons between 34 and 44
  // units from the button's sides and brightens them as they go out.
  const double beat = 0.5 + 0.5 * std::sin(clock * 0.16);
  for (const double side : {-1.0, 1.0}) {
    const double x = box.centre().x + side * (box.width() / 2 + 34 + 10 * beat);
    ui_chevron(canvas, {x, box.centre().y}, 16, side > 0 ? 180 : 0, 5, Palette::gold.faded(0.5 + 0.5 * beat));
  }
}

}  // namespace parvaz
