/*
 * Draws one avatar card from the state it is handed and changes nothing in it. The card's standing
 * decides nearly everything: the accent, the marks on the portrait and what the strip at the
 * bottom says. Plate, portrait and strip are painted in that order, each over the last. Cards
 * whose look holds still go through a kept picture, while the pulsing ones are painted on each
 * call.
 */
#include "hangar/avatars/avatar_card.hpp"

#include "core/ui/buttons.hpp"
#include "core/ui/kept_picture.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

using enum AvatarStanding;

constexpr double card_cut = 16;
constexpr double strip_cut = 10;
constexpr double mark_radius = 17;
constexpr double strip_text_size = 30;
constexpr double small_text_size = 23;

constexpr Color selection_color = Palette::green;
constexpr Color lock_color = Palette::steel;
constexpr Color locked_tint = rgb(0x8490A8);
// By `AvatarType`.
constexpr Color type_colors[]{Palette::blue, Palette::gold, rgb(0xBE8CFF)};

const Label free_label{"رایگان"};
const Label select_label{"انتخاب"};
const Label selected_label{"انتخاب شده"};
const Label claim_label{"دریافت"};
const Label needs_rank_label{"نیاز به درجه"};

Color accent_of(const AvatarCard& card) {
  // Standing comes before type: the type's own colour shows only on cards that are neither
  // selected nor locked.
  if (card.standing == selected) return selection_color;
  return card.standing == locked ? lock_color : type_colors[static_cast<std::size_t>(card.avatar.type)];
}

void draw_plate(Canvas& canvas, const AvatarCard& card) {
  const bool is_selected = card.standing == selected;
  const bool is_locked = card.standing == locked;
  ui_plate(canvas, card.box,
           {.cut = card_cut,
            .face = is_locked ? Palette::grey_face : Palette::steel_face,
            .edge = is_selected ? selection_color : Palette::steel.faded(0.6),
            .brackets = accent_of(card).faded(is_locked ? 0.5 : 0.9),
            .bracket_arm = 16,
            .bracket_width = 3,
            .glow = selection_color.faded(is_selected ? 0.14 + 0.12 * card.pulse + 0.35 * card.flash : 0),
            .glow_reach = 12});
}

void draw_portrait(Canvas& canvas, const AvatarCard& card) {
  // A card 200 wide would allow 84 and is held to 66; one 140 wide gets 54.
  const double radius = std::min(66.0, card.box.width() / 2 - 16);
  const Vec2 centre{card.box.centre().x, card.box.top + 28 + radius};
  // The avatar's id serves directly as its frame in the sprite.
  ui_avatar(canvas, avatar_sprite, centre, radius,
            {.frame = card.avatar.id,
             .ring = accent_of(card),
             .tint = card.standing == locked ? locked_tint : white});

  // On the diagonal this is about 1.05 times the radius, so the marks are centred on the rim of
  // the portrait.
  const double reach = 0.74 * radius;
  const Vec2 left = centre + Vec2{-reach, -reach};
  const Vec2 right = centre + Vec2{reach, -reach};
  if (card.standing == affordable || card.standing == too_dear) ui_coin(canvas, left, mark_radius);
  if (card.standing == claimable || card.standing == locked)
    ui_round_badge(canvas, Symbol::star, left, mark_radius, Palette::gold);
  if (card.standing == locked) ui_round_badge(canvas, Symbol::lock, right, mark_radius, Palette::text_soft);
  if (card.standing == selected) ui_round_badge(canvas, Symbol::check, right, mark_radius, selection_color);
}

void draw_requirement(Canvas& canvas, const Rect& strip, int badge_frame) {
  const Label title{badge_title(badge_frame)};
  // With a title the two lines stand 24 pixels apart about the middle; without one the label moves
  // to the centre.
  const Vec2 half_line{0, title.empty() ? 0.0 : 12.0};
  TextStyle style{.size = small_text_size, .color = Palette::text_dim, .max_width = strip.width() - 16};
  ui_text(canvas, needs_rank_label, strip.centre() - half_line, style);
  style.color = Palette::gold;
  ui_text(canvas, title, strip.centre() + half_line, style);
}

void draw_strip(Canvas& canvas, const AvatarCard& card) {
  const Rect strip{card.box.left + 12, card.box.bottom - 68, card.box.right - 12, card.box.bottom - 12};
  // The style is taken by value, so each case gives only what differs, and the text size and the
  // cut are set here for all of them.
  const auto button = [&](const Label& label, ButtonStyle style) {
    style.text_size = strip_text_size;
    style.cut = strip_cut;
    ui_btn(canvas, strip, label, style);
  };
  const auto price = [&](Color color) {
    ui_price(canvas, card.avatar.price, strip.centre(),
             {.size = font_sample_2, .color = color, .max_width = strip.width() - 20, .shadow = 0});
  };

  switch (card.standing) {
    case selected: button(selected_label, {.colors = green_button, .symbol = Symbol::check}); break;
    case owned: button(card.avatar.type == AvatarType::free ? free_label : select_label, {}); break;
    case claimable: button(claim_label, {.glow = 0.25 + 0.35 * card.pulse}); break;
    case affordable:
      // An empty button serves as the background, so it must be drawn before the price.
      button({}, {});
      price(Palette::text_on_gold);
      break;
    case too_dear:
      ui_block(canvas, strip);
      price(Palette::red_light);
      break;
    case locked:
      ui_block(canvas, strip);
      draw_requirement(canvas, strip, card.avatar.rank_required);
      break;
  }
}

}  // namespace

void draw_avatar_card(Canvas& canvas, const AvatarCard& card) {
  const auto paint = [&] {
    draw_plate(canvas, card);
    draw_portrait(canvas, card);
    draw_strip(canvas, card);
  };
  // These two read `pulse`, and the selected card `flash` too, so a kept picture would freeze
  // them.
  if (card.standing == selected || card.standing == claimable) {
    paint();  // their glow pulses
  } else {
    // The key holds only the id and the standing. Anything else that comes to change the look of
    // such a card must join the key, or an old picture could be shown.
    draw_kept(canvas, picture_key("avatar card", {card.avatar.id, static_cast<int>(card.standing)}), card.box,
              paint);
  }
  // Laid over the finished card, outside the kept picture, so that pressing needs no picture of
  // its own.
  if (card.pressed) ui_oct(canvas, card.box, card_cut, black.faded(0.2));
}

}  // namespace parvaz
