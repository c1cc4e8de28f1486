/*
 * Draws the messages screen: the scrolled list of message cards, and an info panel with the
 * player's details, two social buttons and the gift code box. draw_gui sets the order, from the
 * dimmed backdrop to the back button on top. draw_cards places the cards by their stored heights
 * and passes an index to draw_card, which uses it both for the card and for the message in the
 * Inbox. Nothing is changed here; scrolling, presses and the gift's progress are only read from
 * the screen's fields.
 */
#include <fmt/core.h>

#include <cmath>

#include "core/profile.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/build_settings.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "menus/boards/messages_screen.hpp"
#include "online/inbox.hpp"

namespace parvaz {
namespace {

using Layout = MessagesLayout;

const Label title{"پیام های من"};
const Label private_badge{"پیام اختصاصی"};
const Label no_messages{"هیچ پیامی وجود ندارد"};
const Label info_heading{"اطلاعات کاربر"};
const Label follow_heading{"ما را دنبال کنید"};
const Label user_code{"کد کاربر"};
const Label game_version{"نسخه بازی"};
const Label connection{"وضعیت اتصال"};
const Label received{"پیام های دریافت شده"};
const Label unread_label{"پیام های جدید"};
const Label connected_text{"● متصل"};
const Label disconnected_text{"● قطع ارتباط"};
const Label telegram{"تلگرام"};
const Label instagram{"اینستاگرام"};
const Label gift_title{"کد هدیه"};
const Label gift_subtitle{"کد هدیه خود را وارد کنید و سکه هدیه بگیرید"};
const Label gift_button_text{"وارد کردن کد هدیه"};
const Label gift_checking{"در حال بررسی کد..."};

constexpr Color private_accent = rgb(0xFFC95A);
constexpr Color public_accent = rgb(0x5AAAFF);
constexpr Color green = rgb(0x46DC5A);
constexpr Color red = rgb(0xE15050);
constexpr Color telegram_blue = rgb(0x2AABEE);
constexpr Color instagram_pink = rgb(0xE1306C);

void telegram_icon(Canvas& canvas, Vec2 centre, double size) {
  canvas.disc(centre, size / 2, telegram_blue);
  const double s = size / 2;
  // The points are fractions of half the size, so the icon scales as a whole: at size 40 the
  // shared tip lies 10 right of the centre and 9 above it.
  canvas.triangle(centre + Vec2{-0.55 * s, -0.02 * s}, centre + Vec2{0.5 * s, -0.45 * s},
                  centre + Vec2{0.2 * s, 0.5 * s}, white);
  // The paler triangle shares that tip and covers part of the white one, which looks like a fold
  // in the paper.
  canvas.triangle(centre + Vec2{-0.1 * s, 0.12 * s}, centre + Vec2{0.5 * s, -0.45 * s},
                  centre + Vec2{-0.02 * s, 0.42 * s}, rgb(0xC8E6F8));
}

void instagram_icon(Canvas& canvas, Vec2 centre, double size) {
  const Rect box = Rect::around(centre, {size, size});
  ui_oct(canvas, box, size * 0.22, Paint::vertical(rgb(0x8A3AB9), rgb(0xF58529)));
  // Growing by a negative amount insets the frame, by 7.2 on each side at size 40. The line widths
  // and the dot stay at 2.5 whatever the size.
  ui_oct_line(canvas, box.grown(-size * 0.18), size * 0.14, 2.5, white);
  canvas.ring(centre, size * 0.17, 2.5, white);
  canvas.disc(centre + Vec2{size * 0.2, -size * 0.2}, 2.5, white);
}

void gift_parcel(Canvas& canvas, Vec2 centre) {
  // The order makes the parcel: the box, the lid that overlaps it by 2, the ribbon across both,
  // then the two loops of the bow. The sizes are fixed, unlike those of the icons above.
  canvas.rect(Rect::around(centre + Vec2{0, 10}, {64, 44}), Paint::vertical(rgb(0xFFD66E), rgb(0xC8942A)));
  canvas.rect(Rect::around(centre + Vec2{0, -18}, {74, 16}), Paint::vertical(rgb(0xFFE28C), rgb(0xE0A838)));
  canvas.rect(Rect::around(centre + Vec2{0, 0}, {12, 66}), rgb(0xD23C3C));
  canvas.ellipse(centre + Vec2{-13, -32}, {13, 8}, rgb(0xD23C3C));
  canvas.ellipse(centre + Vec2{13, -32}, {13, 8}, rgb(0xD23C3C));
}

}  // namespace

void MessagesScreen::draw_gui(Canvas& canvas) const {
  const Vec2 screen = game.screen.gui_size();
  ui_dim(canvas, 0.35);
  ui_fade_v(canvas, {0, 0, screen.x, 220}, black, 0.55, 0);
  ui_title(canvas, title, {screen.x / 2, 85}, font_sample_3 * 1.2, 320);
  draw_cards(canvas);
  draw_info(canvas);
  back_button_draw(game, canvas);
}

void MessagesScreen::draw_cards(Canvas& canvas) const {
  const Rect& panel = places.list_panel;
  ui_panel(canvas, panel);
  if (cards.empty()) {
    const Vec2 centre = panel.centre() - Vec2{0, 40};
    const Rect envelope = Rect::around(centre, {150, 100});
    canvas.rounded_rect(envelope, 8, Palette::steel.faded(0.5));
    // The flap runs from the top corners to a point 10 below the middle. The outline comes after
    // it and covers its ends.
    canvas.polyline(
        {Vec2{envelope.left, envelope.top}, centre + Vec2{0, 10}, Vec2{envelope.right, envelope.top}}, 4,
        Palette::text_dim);
    canvas.rounded_rect_outline(envelope, 8, 3, Palette::text_dim);
    ui_text(canvas, no_messages, centre + Vec2{0, 100},
            {.size = font_sample_3 * 0.6, .color = Palette::text_dim});
    return;
  }
  // Slightly lower than the panel, so that scrolled cards are cut off inside its upper and lower
  // edges.
  const Rect window{panel.left, panel.top + 6, panel.right, panel.bottom - 6};
  {
    const auto inside = canvas.clipped(window);
    // `scroll` is added, so it is negative when the list has moved up; the scroll bar below turns
    // the sign round.
    double top = panel.top + Layout::list_padding + scroll;
    for (std::size_t index = 0; index < cards.size(); ++index) {
      const Rect box{panel.left + 22, top, panel.right - 22, top + cards[index].height};
      if (box.bottom >= window.top && box.top <= window.bottom) draw_card(canvas, index, box);
      // Cards differ in height, so `top` must advance for the skipped ones too, or the cards after
      // them would stand too high.
      top += cards[index].height + Layout::card_gap;
    }
    // Drawn after the cards and within the same clip, so the cards darken towards both ends of the
    // window.
    ui_fade_v(canvas, {window.left, window.top, window.right, window.top + 40}, black, 0.5, 0);
    ui_fade_v(canvas, {window.left, window.bottom - 40, window.right, window.bottom}, black, 0, 0.5);
  }
  // Besides hiding a needless bar, this keeps the divisor for `share` above 0.
  if (content_height > Layout::list_height) {
    const Rect track{panel.left + 8, panel.top + 40, panel.left + 12, panel.bottom - 40};
    canvas.rect(track, white.faded(0.1));
    // The thumb takes the part of the track that the list shows of its content, but at least 50,
    // so that a long list still has a visible one.
    const double thumb = std::max(50.0, track.height() * Layout::list_height / content_height);
    // The clamp keeps the thumb on the track should `scroll` pass either end.
    const double share = std::clamp(-scroll / (content_height - Layout::list_height), 0.0, 1.0);
    // The thumb travels over what it leaves free of the track. With content twice the list's
    // height it is half the track long, and halfway through the scroll it starts a quarter of the
    // way down.
    const double thumb_top = track.top + share * (track.height() - thumb);
    canvas.rounded_rect({track.left, thumb_top, track.right, thumb_top + thumb}, 2, Palette::gold);
  }
}

void MessagesScreen::draw_card(Canvas& canvas, std::size_t index, const Rect& box) const {
  // `index` comes from the loop over `cards`, so cards and messages must match in number and
  // order. If messages change without the cards, a card gets another message's title or the index
  // runs past the end.
  const InboxMessage& message = game.state<Inbox>().messages[index];
  const double p = ui_pulse(anim_time);
  const Color accent = message.is_private ? private_accent : public_accent;
  const bool lit = box.contains(game.input.touch().position);
  // Drawn before the plate, so that just the part around the card's edge shows.
  if (!message.is_read) ui_oct_glow(canvas, box, 14, 18, accent.faded(0.10 + 0.08 * p));
  ui_plate(canvas, box,
           {.cut = 14,
            .face = lit ? Paint::vertical(rgb(0x2C3548), rgb(0x182030)) : Palette::panel_face,
            .edge = lit ? accent : Palette::border});
  canvas.rect({box.right - 6, box.top + 12, box.right - 2, box.bottom - 12}, accent);

  // The title, the body and the date are aligned to this common right edge, as the text runs from
  // right to left.
  const double right = box.right - 30;
  ui_text(canvas, message.title, {right, box.top + 38},
          {.size = font_sample_3 * 0.75,
           .color = message.is_read ? Palette::text_soft : white,
           .align = Align::right,
           .max_width = box.width() - 260});
  if (message.is_private) {
    const Rect badge{box.left + 60, box.top + 20, box.left + 240, box.top + 56};
    canvas.rounded_rect(badge, 8, private_accent.faded(0.2));
    canvas.rounded_rect_outline(badge, 8, 1.5, private_accent);
    ui_text(canvas, private_badge, badge.centre(), {.size = font_sample * 0.85, .color = private_accent});
  }
  ui_fade_h(canvas, {box.left + 60, box.top + 68, right, box.top + 70}, accent, 0, 0.6);
  cards[index].body.draw(canvas, {right, box.top + 84}, Layout::body_width,
                         {.size = font_sample,
                          .color = Palette::text_soft,
                          .align = Align::right,
                          .anchor = Anchor::top,
                          .line_spacing = 34.0 / font_sample});
  ui_text(canvas, message.created_at, {right, box.bottom - 22},
          {.size = font_sample * 0.8, .color = rgb(0xB08A3C), .align = Align::right});
  // The arrow sways to the left by up to 5 * p, and only on the card under the finger.
  const double sway = lit ? 5 * p : 0;
  const Vec2 arrow{box.left + 30 - sway, box.centre().y};
  // The middle point is the tip: both arms end 10 to its right, so the arrow points left.
  canvas.polyline({arrow + Vec2{10, -14}, arrow, arrow + Vec2{10, 14}}, 4, accent.faded(0.8));
  // The dot and the glow round the card mark an unread message together; the title also turns from
  // soft to white.
  if (!message.is_read) {
    const Vec2 dot{box.right - 22, box.top + 18};
    canvas.glow(dot, 18, Palette::gold.faded(0.25 + 0.2 * p));
    canvas.disc(dot, 6, Palette::gold);
  }
}

void MessagesScreen::draw_info(Canvas& canvas) const {
  const Rect& panel = places.info_panel;
  const double middle = panel.centre().x;
  ui_panel(canvas, panel);
  ui_text(canvas, info_heading, {middle, panel.top + 38}, {.size = font_sample_3 * 0.6, .color = white});
  // The two halves meet at full strength in the middle and fade towards the sides.
  ui_fade_h(canvas, {panel.left + 40, panel.top + 69, middle, panel.top + 71}, Palette::gold, 0, 0.8);
  ui_fade_h(canvas, {middle, panel.top + 69, panel.right - 40, panel.top + 71}, Palette::gold, 0.8, 0);

  const Inbox& inbox = game.state<Inbox>();
  const bool online = connected();
  // The label is a reference because the labels live as long as the program; the value is held by
  // the row, as most are made on the spot.
  struct InfoRow {
    const Label& label;
    Label value;
    Color color;
    bool small;
  };
  // The order here is the order on the panel, as the position picks the box from info_row. An
  // unread count below 0 is shown as 0. `small` marks the two values drawn in the smaller font.
  const InfoRow rows[]{
      {user_code, Label::single_line(game.device.id()), Palette::gold, true},
      {game_version, Label::single_line(build_settings().version), white, false},
      {connection, online ? connected_text : disconnected_text, online ? green : red, true},
      {received, static_cast<int>(inbox.messages.size()), white, false},
      {unread_label, std::max(0, inbox.unread_count), Palette::gold, false},
  };
  for (int index = 0; const InfoRow& row : rows) {
    const Rect box = places.info_row(index++);
    ui_block(canvas, box);
    canvas.rect({box.right - 5, box.top + 8, box.right - 2, box.bottom - 8}, row.color);
    const double y = box.centre().y;
    ui_text(canvas, row.label, {box.right - 20, y},
            {.size = font_sample, .color = Palette::text_dim, .align = Align::right});
    // Starts 16 inside the box and may be half its width less 24, so it ends at least 8 short of
    // the middle and leaves the right half to the label.
    ui_text(canvas, row.value, {box.left + 16, y},
            {.size = row.small ? font_sample_2 * 0.8 : font_sample_3 * 0.7,
             .color = row.color,
             .align = Align::left,
             .max_width = box.width() / 2 - 24});
  }

  const double follow_y = panel.top + 414;
  ui_text(canvas, follow_heading, {middle, follow_y - 2},
          {.size = font_sample * 0.85, .color = Palette::text_soft});
  // The two lines stop 140 short of the middle on either side, which leaves a gap of 280 for the
  // heading.
  ui_fade_h(canvas, {panel.left + 30, follow_y - 1, middle - 140, follow_y + 1}, Palette::steel, 0, 0.8);
  ui_fade_h(canvas, {middle + 140, follow_y - 1, panel.right - 30, follow_y + 1}, Palette::steel, 0.8, 0);
  // `names`, `accents`, the boxes in `places.social` and the icons chosen below share one index: 0
  // is Telegram, 1 is Instagram.
  const Label* names[]{&telegram, &instagram};
  const Color accents[]{telegram_blue, instagram_pink};
  const Touch& touch = game.input.touch();
  for (int index = 0; index < 2; ++index) {
    const Rect& box = places.social[index];
    // A button that was pressed stays lit even when the finger has slid off it.
    const bool lit = box.contains(touch.position) || soc_down == index;
    // Shrinks to 97 % about its own centre while held. `pressed` lives to the end of the loop's
    // pass, so plate, icon and name shrink together and the next button isn't affected.
    const auto pressed =
        canvas.transformed(scaled_about(box.centre(), soc_down == index && touch.held ? 0.97 : 1));
    ui_plate(canvas, box,
             {.cut = 12,
              .face = lit ? Palette::raised_face : Palette::block_face,
              .edge = accents[index].faded(lit ? 0.9 : 0.5)});
    const Vec2 icon{box.left + 40, box.centre().y};
    if (index == 0) telegram_icon(canvas, icon, 40);
    if (index == 1) instagram_icon(canvas, icon, 40);
    ui_text(
        canvas, *names[index], {box.right - 20, box.centre().y},
        {.size = font_sample_2 * 0.8, .color = white, .align = Align::right, .max_width = box.width() - 100});
  }
  draw_gift_box(canvas);
  ui_text(canvas, Label::single_line(fmt::format("Parvaz v{}", build_settings().version)),
          {middle, panel.bottom - 24},
          {.size = font_sample * 0.75, .color = Palette::text_dim, .bold = false});
}

void MessagesScreen::draw_gift_box(Canvas& canvas) const {
  const Rect& box = places.gift_box;
  const double p = ui_pulse(anim_time);
  ui_plate(canvas, box,
           {.cut = 14,
            .face = Palette::block_face,
            .edge = Palette::gold_dark,
            .brackets = Palette::gold,
            .bracket_arm = 22});
  ui_text(canvas, gift_title, {box.right - 24, box.top + 34},
          {.size = font_sample_3 * 0.75, .color = Palette::gold, .align = Align::right});
  // The text's left edge lies at 150 - 24 = 126 from the box's, just clear of the parcel's glow,
  // which reaches 66 + 56 = 122.
  Paragraph{gift_subtitle}.draw(canvas, {box.right - 24, box.top + 62}, box.width() - 150,
                                {.size = font_sample * 0.85,
                                 .color = Palette::text_dim,
                                 .align = Align::right,
                                 .anchor = Anchor::top,
                                 .line_spacing = 30.0 / (font_sample * 0.85)});
  // The parcel bobs 3 up and down, one round taking about 90 units of `anim_time` (2 * pi / 0.07).
  const Vec2 parcel{box.left + 66, box.top + 70 + 3 * std::sin(0.07 * anim_time)};
  canvas.glow(parcel, 56, Palette::gold.faded(0.25 + 0.2 * p));
  gift_parcel(canvas, parcel);

  if (gift_status != GiftStatus::idle) {
    // Whatever is neither being checked nor redeemed is shown in red, so a status added to the
    // enum would turn up red too.
    const Color color = gift_status == GiftStatus::checking   ? Palette::gold
                        : gift_status == GiftStatus::redeemed ? green
                                                              : red;
    // The band fades over the last 20 counts of the timer: at 10 it is half opaque. A timer at 0
    // or below means full opacity, not an invisible band. `fade` ends with this block, so the
    // button below isn't dimmed.
    const auto fade = canvas.faded(gift_timer > 0 ? std::min(1.0, gift_timer / 20.0) : 1.0);
    const Rect& band = places.gift_status;
    canvas.rounded_rect(band, 8, color.faded(0.22));
    canvas.rounded_rect_outline(band, 8, 2, color);
    ui_text(canvas, gift_shown(), band.centre(),
            {.size = font_sample * 0.9, .color = white, .max_width = band.width() - 20});
  }

  // While a code is being checked the button turns grey, loses its glow and shows the waiting
  // text.
  const bool busy = gift_status == GiftStatus::checking;
  const Rect& button = places.gift_button;
  // Holds to the end of the method, so whatever is drawn after this line shrinks with the button;
  // other parts of the box belong above it.
  const auto pressed = canvas.transformed(scaled_about(button.centre(), gift_button_down ? 0.97 : 1));
  ui_plate(canvas, button,
           {.cut = 16,
            .face = busy ? Palette::grey_face : Palette::gold_face,
            .edge = busy ? Palette::border : Palette::gold_light,
            .glow = busy ? no_color : Palette::gold.faded(0.16 + 0.18 * p),
            .glow_reach = 20});
  ui_text(canvas, busy ? gift_checking : gift_button_text, button.centre(),
          {.size = font_sample_3 * 0.7,
           .color = busy ? Palette::text_dim : Palette::text_on_gold,
           .shadow = busy ? 0.7 : 0});
}

}  // namespace parvaz
