// All sizes here are design units from the panel's top-left corner.
#include "campaign/map/level_panel.hpp"

#include "campaign/map/map_style.hpp"
#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr Rect body = Rect::at({}, LevelPanelLayout::size);
constexpr double body_cut = 16;
constexpr double row_cut = 8;
constexpr double button_cut = 11;
// One sweep of the sheen takes 1 / 0.0006, about 1667 milliseconds.
constexpr double sheens_per_millisecond = 0.0006;
constexpr Color dark_difficulty[difficulty_count]{rgb(0x1E824B), rgb(0xAF781E), rgb(0x962D2D)};

const Label text_start{"شروع عملیات"};
const Label text_your_stars{"ستاره‌های شما"};
const Label text_need_prev{"ابتدا مرحله قبل را تمام کنید"};
const Label text_need_gate{"برای ورود، ستاره مراحل قبل را کامل کنید"};
const Label text_need_more{"برای ورود به این مرحله ستاره بیشتری لازم است"};
const Label text_diff[difficulty_count]{"سطح آسان", "سطح سخت", "سطح بسیار سخت"};

// The look shared by the boxes set into the card: the tab over the stars, the star box and the
// difficulty rows.
PlateStyle inset_style(const Paint& face, Color edge) {
  return {.cut = row_cut, .face = face, .edge = edge, .edge_width = 1.2, .highlight = 0};
}

void draw_body(Canvas& canvas, bool open) {
  if (open) {
    ui_plate(canvas, body,
             {.cut = body_cut,
              .face = Paint::vertical(rgb(0x241F15).faded(0.95), rgb(0x0D0F15).faded(0.95)),
              .edge = MapColors::accent,
              .edge_width = 1.6,
              .glow = MapColors::accent.faded(0.3),
              .glow_reach = 12,
              .highlight = 0});
    // An octagon set in by 5 keeps an even gap at the corners if its cut shrinks by 5 * (2 - sqrt
    // 2), about 2.9, hence the 3.
    ui_oct_line(canvas, body.grown(-5), body_cut - 3, 0.8, MapColors::accent.faded(0.2));
  } else {
    ui_plate(canvas, body,
             {.cut = body_cut,
              .face = Paint::vertical(rgb(0x1B1F29), rgb(0x0E1118)),
              .edge = Palette::border,
              .edge_width = 1.6,
              .highlight = 0});
  }
  ui_brackets(canvas, body.grown(6), 0, 24, 2.2, open ? MapColors::highlight : MapColors::locked_edge);
}

void draw_lock_badge(Canvas& canvas) {
  constexpr Vec2 centre = LevelPanelLayout::lock_centre;
  constexpr double radius = LevelPanelLayout::lock_radius;
  map_octagon_line(canvas, centre, radius + 8, 1, MapColors::locked_edge.faded(0.3));
  map_octagon(canvas, centre, radius, Palette::grey_face);
  // Drawn over the grey octagon and 4 units smaller, so that a grey rim stays visible round it.
  map_octagon(canvas, centre, radius - 4, MapColors::ink_face);
  map_lock(canvas, centre, 38, rgb(0xAFB6C4));
}

void draw_row_icon(Canvas& canvas, Vec2 centre, int row, bool chosen) {
  map_octagon(canvas, centre, 14, Paint::vertical(Palette::difficulty[row], dark_difficulty[row]));
  if (chosen) {
    ui_picture_fit(canvas, "spr_icon_check"_sprite, square_round(centre, 10));
  } else {
    // Rows count from 0, the printed number from 1.
    ui_text(canvas, row + 1, centre,
            {.size = map_small_text * 1.1, .color = Palette::text_on_gold, .shadow = 0});
  }
}

}  // namespace

// Starts from the texts for a level whose previous one is unfinished, then overwrites what
// differs. Being unlocked is tested first, so the reason matters only for a locked level.
// `missing` is left empty except behind an incomplete gate.
LevelPanelTexts level_panel_texts(const MapLevel& level, int sub_score) {
  const LevelCatalogEntry& entry = level.entry;
  const LockReason& reason = level.reason;
  LevelPanelTexts texts{.number = two_digits(entry.number) + (level.unlocked() ? "." : ""),
                        .title = entry.title,
                        .description = text_need_prev,
                        .score = ratio_text(sub_score, entry.req_star)};
  if (level.unlocked()) {
    texts.description = Label{entry.desc};
    texts.score = ratio_text(level.total, entry.max_stars);
  } else if (reason.kind == LockKind::gate_incomplete) {
    texts.description = text_need_gate;
    // With need at 30 and missing at 4, the score sets 26 against 30 and the label beside it shows
    // -4.
    texts.score = ratio_text(reason.need - reason.missing, reason.need);
    texts.missing = -reason.missing;
  } else if (reason.kind == LockKind::too_few_stars) {
    // The score set above already compares sub_score with req_star, so only the description
    // changes.
    texts.description = text_need_more;
  }
  return texts;
}

// The transform lasts to the end of the function, which lets the helpers work in design units from
// the panel's corner. The body goes first because the rest lies on it. Every difficulty row is
// drawn for a locked level too, and draw_row dims those that are not on offer.
void LevelPanel::draw(Canvas& canvas, Vec2 corner, const Moment& moment) const {
  const auto place = canvas.transformed(design_units_at(corner));
  draw_body(canvas, level.unlocked());
  draw_heading(canvas);
  draw_stars(canvas);
  for (int row = 0; row < difficulty_count; ++row) draw_row(canvas, row);
  if (level.unlocked()) {
    const int max = level.entry.max_stars;
    // One segment stands for each star that can be won: a total of 5 out of 9 fills five of nine.
    // Without the cast the integer division would give 0 there, and max must not be 0.
    ui_seg_bar(canvas, lay.star_strip, static_cast<double>(level.total) / max,
               {.count = max, .gap = 3, .track = no_color, .least_part = 0.5});
  } else {
    draw_lock_badge(canvas);
  }
  draw_start_button(canvas, moment);
}

void LevelPanel::draw_heading(Canvas& canvas) const {
  const bool open = level.unlocked();
  const Vec2 number_at{body.centre().x, lay.number_y};
  const TextStyle number_style{.size = map_number_text,
                               .color = open ? MapColors::highlight : Palette::text_dim};
  ui_text(canvas, texts.number, number_at, number_style);
  // The number is measured in the style it is drawn in, so the chevrons clear it whatever its
  // width. A number 40 units wide puts them 42, 60 and 78 from the middle on either side, fading
  // from 0.9 to 0.3.
  const double first_tip = ui_text_width(canvas, texts.number, number_style) / 2 + 22;
  for (const double heading : {0, 180}) {
    for (int place = 0; place < 3; ++place) {
      ui_chevron(canvas, number_at + polar(first_tip + 18 * place, heading), 7, heading, 2.4,
                 (open ? MapColors::accent : MapColors::locked_edge).faded(0.9 - 0.3 * place));
    }
  }
  if (level.entry.is_new) map_new_badge(canvas, Rect::at({body.right - 74, 12}, {60, 24}));

  ui_text(canvas, texts.title, {body.centre().x, lay.title_y},
          {.size = map_medium_text * 1.1,
           .color = open ? Palette::text : Palette::text_soft,
           .max_width = lay.description.width()});
  texts.description.draw(canvas, lay.description,
                         {.size = map_small_text * 1.1,
                          .color = open ? Palette::text_soft : Palette::text_dim,
                          .anchor = Anchor::top,
                          .bold = false});
}

void LevelPanel::draw_stars(Canvas& canvas) const {
  const bool open = level.unlocked();
  ui_plate(canvas, lay.tab,
           open ? inset_style(Paint::vertical(rgb(0x3A2D10), rgb(0x221B0C)), Palette::gold_dark)
                : inset_style(Palette::block_face, Palette::border));
  ui_text(canvas, text_your_stars, lay.tab.centre(),
          {.size = map_small_text * 1.05, .color = open ? MapColors::accent : Palette::text_dim});

  const Rect& box = lay.star_box;
  ui_plate(canvas, box, inset_style(MapColors::ink_face, MapColors::line));
  const double radius = open ? 15 : 10;
  const double gap = 8;
  const TextStyle style{.size = open ? map_medium_text * 1.15 : map_small_text * 1.1, .align = Align::left};
  // Star and score are centred as one group. With radius 15 and a score 62 wide the width is 100:
  // the star's centre lies 35 left of the middle, and the text runs from 12 left of it to 50
  // right.
  const double width = 2 * radius + gap + ui_text_width(canvas, texts.score, style);
  const Vec2 star_at = box.centre() + Vec2{radius - width / 2, 0};
  map_star(canvas, star_at, radius, MapColors::accent);
  ui_text(canvas, texts.score, star_at + Vec2{radius + gap, 0}, style);
  // This label is empty unless an incomplete gate locks the level.
  ui_text(canvas, texts.missing, {box.right - 10, star_at.y},
          {.size = style.size, .color = Palette::red, .align = Align::right});
}

void LevelPanel::draw_row(Canvas& canvas, int row) const {
  const Rect box = lay.row(row);
  const bool usable = level.offers(row);
  // selected_diff alone is not enough: a row that the level does not offer is never shown as
  // chosen.
  const bool chosen = usable && level.selected_diff == row;
  const Color color = Palette::difficulty[row];
  ui_plate(canvas, box,
           usable ? inset_style(rgb(0x121620), chosen ? color : MapColors::line)
                  : inset_style(rgb(0x141821), Palette::border.faded(0.7)));
  if (chosen) {
    ui_oct(canvas, box, row_cut, Paint::vertical(color.faded(0.2), dark_difficulty[row].faded(0.2)));
    // The strip stops row_cut short at both ends, where the plate's corners are cut off.
    canvas.rect({box.left, box.top + row_cut, box.left + 3, box.bottom - row_cut}, color);
  }

  const Vec2 icon_at{box.right - 26, box.centre().y};
  if (usable) {
    draw_row_icon(canvas, icon_at, row, chosen);
    for (int star = 0; star < stars_per_difficulty; ++star) {
      // stars.on counts difficulties from 1. With 2 stars won, places 0 and 1 are lit.
      map_star(canvas, {box.left + 24 + 21 * star, icon_at.y}, 9,
               star < level.stars.on(row + 1) ? MapColors::accent : Palette::unlit);
    }
  } else {
    map_lock(canvas, icon_at, 20, Palette::text_dim);
  }
  ui_text(canvas, text_diff[row], icon_at - Vec2{20, 0},
          {.size = map_small_text,
           .color = usable ? Palette::text : Palette::text_dim,
           .align = Align::right,
           .max_width = 100});
}

void LevelPanel::draw_start_button(Canvas& canvas, const Moment& moment) const {
  const bool open = level.unlocked();
  const Rect& box = lay.button;
  ui_btn(canvas, box, text_start,
         {.colors = open ? gold_button : disabled_button,
          .text_size = map_medium_text * 1.15,
          .cut = button_cut,
          .glow = open ? 0.15 + 0.25 * moment.pulse : 0,
          .pressed = moment.start_pressed});
  if (!open || moment.start_pressed) return;
  // The sheen is kept between the cut corners; across the whole box it would spill over them.
  const Rect straight_part{box.left + button_cut, box.top, box.right - button_cut, box.bottom};
  // fmod keeps only the fraction, so the sweep begins again each time it is complete: at 2500
  // milliseconds the product is 1.5 and the sheen is halfway.
  ui_sheen(canvas, straight_part, std::fmod(moment.milliseconds * sheens_per_millisecond, 1), 30, 0.28);
}

}  // namespace parvaz
