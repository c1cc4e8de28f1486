/*
 * Shows the levels as a row of cards that the finger drags, flings and taps, and keeps the star
 * total that the locked cards display. Touch moves scroll_target, and scroll eases after it.
 * Drawing and hit-testing take the cards, rows and start buttons from the same layout and the same
 * scroll, so a tap lands on what is seen. A tap on a row stores the difficulty in selected_diff,
 * which the card then shows and the start button copies into Progress before the room changes. A
 * second object rebuilds the star total from the level records and saves it.
 */
#include "campaign/strip/level_strip.hpp"

#include <fmt/core.h>

#include "core/kinds.hpp"
#include "core/level_locks.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

using Layout = LevelStripLayout;

// Share of the remaining distance covered in a step: 100 pixels behind becomes 80, then 64.
constexpr double ease = 0.2;
// A release at 10 pixels a step glides on for about 98 pixels before the speed falls under the
// resting limit and is dropped.
constexpr double friction = 0.9;
constexpr double resting_speed = 0.2;
constexpr int toast_frames = 2 * frames_per_second;
// Margin for drawing cards just off the screen, wide enough for the glow that reaches 8 pixels
// beyond an open card.
constexpr double near_screen = 20;

constexpr Color gold_number = rgb(0xFFC432);
constexpr Color description_color = rgb(0xA8B6CC);
constexpr Color toast_text = rgb(0xFF9696);

const Label header{"مراحل عملیات"};
const Label start_label{"شروع عملیات"};
const Label new_badge{"جدید"};
const Label star_tab{"ستاره‌های شما"};
const Label too_few_stars{"ستاره‌ی کافی ندارید"};
const Label difficulty_names[3]{"سطح آسان", "سطح سخت", "سطح بسیار سخت"};

// Read-only access for the drawing code: the const is cast away just to call state, and the return
// type puts it back.
const Progress& progress_of(const Game& game) {
  return const_cast<Game&>(game).state<Progress>();
}

// Difficulties count from 0 on the cards and from 1 in the star record.
int stars_on(const LevelStars& stars, int difficulty) {
  return stars.on(difficulty + 1);
}

}  // namespace

// The catalogue must list the levels in order from 1, because the cards find their entry by index
// and take index + 1 as the level number.
LevelStrip::LevelStrip(const Spawn& spawn) : Instance(spawn), level_catalog(level_get_catalog()) {
  depth = 100;
  const Progress& progress = game.state<Progress>();
  // Counting down finds the highest unlocked level that has no stars yet; it gets the badge and
  // decides where the strip opens.
  for (int number = level_count; number >= 1; --number) {
    if (level_is_unlocked(progress, number) && progress.level(number).stars.sum() == 0) {
      new_level_number = number;
      break;
    }
  }
  for (LevelCatalogEntry& level : level_catalog) {
    level.is_new = level.number == new_level_number;
    // Titles and descriptions are made into labels once, in catalogue order, so that a card's
    // index serves all three lists.
    titles.emplace_back(level.title);
    descriptions.emplace_back(level.desc);
  }
  const Layout layout{game.screen.gui_size()};
  // Leaves one card before the new one: for level 5 the strip moves left by three pitches, so
  // level 4 comes first.
  if (new_level_number > 1) scroll_target = -(new_level_number - 2) * Layout::pitch * layout.ks;
  // Both values are set, so the strip opens in place instead of gliding there. The clamp needs a
  // min_scroll of at most 0.
  scroll = scroll_target = std::clamp(scroll_target, layout.min_scroll(), 0.0);
}

void LevelStrip::on_step() {
  // Comes first, since after leaving for another room the touch must not act on the strip as well.
  if (back_button_check(game, Room::chapter_choose_room)) return;
  notice.step();
  const Layout layout{game.screen.gui_size()};
  const Touch& touch = game.input.touch();
  // A press on the header does not start a drag, so it can neither scroll nor tap a card.
  if (touch.pressed && touch.position.y >= Layout::header_bottom * layout.ks) {
    dragging = true;
    drag_last_x = touch.position.x;
    velocity = press_moved = 0;
  }
  // The press step is left out because it has no movement yet. Travel adds up as absolute
  // distance, so moving 30 right and 30 left counts as 60, not as a tap.
  if (dragging && touch.held && !touch.pressed) {
    const double dx = touch.position.x - drag_last_x;
    press_moved += std::abs(dx);
    scroll_target += dx;
    // Only the last movement becomes the fling, so a finger that rests before lifting leaves no
    // glide.
    velocity = std::clamp(dx, -Layout::fling_limit, Layout::fling_limit);
    drag_last_x = touch.position.x;
  }
  if (dragging && touch.released) {
    dragging = false;
    if (press_moved < Layout::tap_travel) tap(touch.position);
    // The tap may have started a level; the strip then stops at once.
    if (world.room() != Room::map_room) return;
  }
  if (!dragging) {
    scroll_target += velocity;
    velocity *= friction;
    if (std::abs(velocity) < resting_speed) velocity = 0;
  }
  scroll_target = std::clamp(scroll_target, layout.min_scroll(), 0.0);
  // Scroll follows the finger through this easing too, not only after a fling.
  scroll += (scroll_target - scroll) * ease;
}

void LevelStrip::tap(Vec2 at) {
  const Layout layout{game.screen.gui_size()};
  const Progress& progress = game.state<Progress>();
  for (int index = 0; index < level_count; ++index) {
    const Rect card = layout.card(index, scroll);
    if (card.right < 0 || card.left > layout.screen.x || !card.contains(at)) continue;
    const int number = index + 1;
    // A locked card answers a tap anywhere on it with the notice, so the rows and the start button
    // below are tested for open cards only.
    if (!level_is_unlocked(progress, number)) return notice.show(too_few_stars, Palette::red, toast_frames);
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
      if (layout.row(card, true, difficulty).contains(at)) selected_diff[index] = difficulty;
    }
    if (layout.start_button(card).contains(at)) {
      // Stored as 1 to 3, and before go_to, so the choice is in place when the level's room is
      // entered.
      game.state<Progress>().hard_level = selected_diff[index] + 1;
      world.go_to(level_room(number));
    }
    return;
  }
}

void LevelStrip::draw_gui(Canvas& canvas) const {
  const Layout layout{game.screen.gui_size()};
  const double ks = layout.ks;
  const Vec2 title_at{layout.screen.x / 2, 82 * ks};
  ui_text(canvas, header, title_at, {.size = font_sample_3 * 0.8 * ks * 1.386, .color = white});
  // Measured at the same size as the header is drawn; the two must change together or the
  // ornaments will overlap the text or drift from it.
  const double half = ui_text_width(canvas, header, {.size = font_sample_3 * 0.8 * ks * 1.386}) / 2;
  for (const double side : {-1.0, 1.0}) {
    const double inner = title_at.x + side * (half + 78 * ks);
    const double outer = inner + side * 360 * ks;
    const Rect line = box_between({inner, title_at.y + 3 * ks}, {outer, title_at.y + 5 * ks});
    // The opacities swap with the side so that both lines are strongest beside the title and fade
    // outward.
    ui_fade_h(canvas, line, Palette::gold, side < 0 ? 0 : 0.9, side < 0 ? 0.9 : 0);
    for (const auto& [offset, opacity] : {std::pair{30.0, 1.0}, {52.0, 0.55}}) {
      const double x = title_at.x + side * (half + offset * ks);
      const double tip = x - side * 10 * ks;
      canvas.polyline({{x, title_at.y - 9 * ks}, {tip, title_at.y}, {x, title_at.y + 9 * ks}}, 3 * ks,
                      Palette::gold.faded(opacity));
    }
  }

  for (int index = 0; index < level_count; ++index) {
    const Rect card = layout.card(index, scroll);
    if (card.right < -near_screen || card.left > layout.screen.x + near_screen) continue;
    draw_card(canvas, layout, index);
  }

  // Drawn after the cards so that it lies over them.
  if (notice.showing()) {
    const auto fade = canvas.faded(notice.opacity());
    const Rect box{layout.screen.x / 2 - 170 * ks, 102 * ks, layout.screen.x / 2 + 170 * ks, 142 * ks};
    canvas.rounded_rect(box, 10 * ks, Paint{rgb(0x4A1414).faded(0.92)});
    ui_text(canvas, too_few_stars, box.centre(), {.size = font_sample * ks * 1.15, .color = toast_text});
  }
  back_button_draw(game, canvas);
}

void LevelStrip::draw_card(Canvas& canvas, const Layout& layout, int index) const {
  const Rect card = layout.card(index, scroll);
  if (level_is_unlocked(progress_of(game), index + 1)) return draw_open_card(canvas, layout, card, index);
  draw_locked_card(canvas, layout, card, index);
}

void LevelStrip::draw_open_card(Canvas& canvas, const Layout& layout, const Rect& card, int index) const {
  const double ks = layout.ks;
  const LevelCatalogEntry& level = level_catalog[static_cast<std::size_t>(index)];
  const LevelStars stars = progress_of(game).level(level.number).stars;
  // Eight outlines, each a pixel further out and fainter, from about 0.27 down to 0.03, add up to
  // a soft glow.
  for (int ring = 1; ring <= 8; ++ring) {
    canvas.rounded_rect_outline(card.grown(ring), 8, 1, Palette::gold.faded(0.3 * (1 - ring / 9.0)));
  }
  canvas.rounded_rect(card, 8 * ks, Paint::vertical(rgb(0x3A2A1A), rgb(0x142034)));
  canvas.rounded_rect_outline(card, 8 * ks, 2, Palette::gold);
  canvas.rounded_rect_outline(card.grown(-5 * ks), 6 * ks, 1, Palette::gold.faded(0.5));
  ui_brackets(canvas, card.grown(-2), 0, 22 * ks, 3 * ks, Palette::gold);

  const double x = card.centre().x;
  // Turns a height in layout units, counted from the card's top, into a screen position; the same
  // fixed offsets then serve every screen size.
  const auto y = [&](double from_top) { return card.top + from_top * ks; };
  for (const double side : {-1.0, 1.0}) {
    for (int stripe = 0; stripe < 3; ++stripe) {
      const double start = x + side * (58 + stripe * 12) * ks;
      canvas.line({start, y(50) - (8 - stripe * 2) * ks},
                  {start + side * 22 * ks, y(50) - (8 - stripe * 2) * ks}, (4 - stripe) * ks,
                  Palette::gold.faded(0.8 - stripe * 0.2));
    }
  }
  ui_text(canvas, fmt::format("{:02}.", level.number), {x, y(50)},
          {.size = font_level_number * ks * 0.9, .color = gold_number});
  if (level.is_new) {
    const Rect badge{card.right - 72 * ks, card.top + 10 * ks, card.right - 12 * ks, card.top + 34 * ks};
    canvas.rounded_rect(badge, 6 * ks, Palette::green_face);
    ui_text(canvas, new_badge, badge.centre(), {.size = font_sample * ks * 0.8, .color = white, .shadow = 0});
  }
  ui_text(canvas, titles[static_cast<std::size_t>(index)], {x, y(100)},
          {.size = font_sample_2 * ks * 0.85, .color = white, .max_width = (Layout::card_width - 24) * ks});
  Paragraph{descriptions[static_cast<std::size_t>(index)]}.draw(
      canvas, Rect{card.left + Layout::inner * ks, y(126), card.right - Layout::inner * ks, y(240)},
      {.size = font_sample * ks * 0.8, .color = description_color, .anchor = Anchor::top});

  const Rect tab{card.left + Layout::inner * ks, y(243), card.right - Layout::inner * ks, y(275)};
  canvas.rounded_rect(tab, 5 * ks, Paint{rgb(0x4A3410)});
  ui_text(canvas, star_tab, tab.centre(), {.size = font_sample * ks * 0.85, .color = Palette::gold});
  const Rect panel{tab.left, y(275), tab.right, y(327)};
  canvas.rounded_rect(panel, 5 * ks, Paint{Palette::night.faded(0.7)});
  ui_medal_star(canvas, {x + 50 * ks, panel.centre().y}, 15 * ks);
  // Nine is three stars on each of the three difficulties.
  ui_text(canvas, fmt::format("{} / 9", stars.sum()), {x - 12 * ks, panel.centre().y},
          {.size = font_sample_2 * ks * 0.85, .color = white});

  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    // The same rectangle that tap tests; the true asks for the open card's arrangement, and locked
    // cards pass false.
    const Rect row = layout.row(card, true, difficulty);
    const Color colour = Palette::difficulty[difficulty];
    const bool selected = selected_diff[static_cast<std::size_t>(index)] == difficulty;
    canvas.rounded_rect(row, 5 * ks, Paint{selected ? colour.faded(0.16) : Palette::night.faded(0.55)});
    if (selected) canvas.rounded_rect_outline(row, 5 * ks, 2, colour);
    const Vec2 circle{row.right - 26 * ks, row.centre().y};
    canvas.disc(circle, 14 * ks, colour);
    if (selected) {
      ui_symbol(canvas, Symbol::check, circle, 18 * ks, white);
    } else {
      ui_text(canvas, difficulty + 1, circle, {.size = font_sample * ks * 0.8, .color = white, .shadow = 0});
    }
    ui_text(canvas, difficulty_names[difficulty], {circle.x - 20 * ks, row.centre().y},
            {.size = font_sample * ks * 0.74, .color = white, .align = Align::right, .max_width = 98 * ks});
    for (int star = 0; star < 3; ++star) {
      // Fills from the left: with two stars earned, positions 0 and 1 are lit and 2 is not.
      ui_medal_star(canvas, {row.left + (16 + 9 + star * 21) * ks, row.centre().y}, 9 * ks,
                    star < stars_on(stars, difficulty));
    }
  }
  ui_fade_h(canvas, Rect{card.left + Layout::inner * ks, y(477), card.right - Layout::inner * ks, y(500)},
            Palette::gold, 0.05, 0.18);
  ui_btn(canvas, layout.start_button(card), start_label,
         {.text_size = font_sample_2 * ks * 0.8, .cut = 8 * ks});
}

void LevelStrip::draw_locked_card(Canvas& canvas, const Layout& layout, const Rect& card, int index) const {
  const double ks = layout.ks;
  const LevelCatalogEntry& level = level_catalog[static_cast<std::size_t>(index)];
  canvas.rounded_rect(card, 8 * ks, Paint::vertical(rgb(0x2C3038), rgb(0x16181E)));
  canvas.rounded_rect_outline(card, 8 * ks, 1, Palette::border);
  const double x = card.centre().x;
  const auto y = [&](double from_top) { return card.top + from_top * ks; };
  for (const double side : {-1.0, 1.0}) {
    canvas.line({x + side * 50 * ks, y(40)}, {x + side * 80 * ks, y(40)}, 3 * ks,
                Palette::text_dim.faded(0.8));
  }
  ui_text(canvas, fmt::format("{:02}", level.number), {x, y(40)},
          {.size = font_level_number * ks * 0.8, .color = Palette::text_dim});
  ui_text(canvas, titles[static_cast<std::size_t>(index)], {x, y(87)},
          {.size = font_sample_2 * ks * 0.8,
           .color = Palette::text_dim,
           .max_width = (Layout::card_width - 24) * ks});
  Paragraph{descriptions[static_cast<std::size_t>(index)]}.draw(
      canvas, Rect{card.left + Layout::inner * ks, y(110), card.right - Layout::inner * ks, y(185)},
      {.size = font_sample * ks * 0.75, .color = Palette::text_dim.faded(0.7), .anchor = Anchor::top});
  const Vec2 badge{x, y(232)};
  canvas.disc(badge, 44 * ks, Paint::vertical(rgb(0x3A404C), rgb(0x1C2028)));
  canvas.ring(badge, 44 * ks, 2, Palette::steel);
  ui_symbol(canvas, Symbol::lock, badge, 44 * ks, Palette::text_soft);

  const Rect tab{card.left + Layout::inner * ks, y(294), card.right - Layout::inner * ks, y(322)};
  canvas.rounded_rect(tab, 5 * ks, Paint{Palette::night.faded(0.5)});
  ui_text(canvas, star_tab, tab.centre(), {.size = font_sample * ks * 0.8, .color = Palette::text_dim});
  const Rect panel{tab.left, y(322), tab.right, y(360)};
  canvas.rounded_rect(panel, 5 * ks, Paint{Palette::night.faded(0.7)});
  ui_medal_star(canvas, {x + 56 * ks, panel.centre().y}, 10 * ks);
  // The player's total against what this level asks for, such as 12 / 15. The total is the one
  // that StarRecount stores.
  ui_text(canvas, fmt::format("{} / {}", progress_of(game).sub_score, level.req_star),
          {x - 8 * ks, panel.centre().y}, {.size = font_sample_2 * ks * 0.75, .color = white});
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    const Rect row = layout.row(card, false, difficulty);
    canvas.rounded_rect(row, 5 * ks, Paint{Palette::night.faded(0.45)});
    ui_symbol(canvas, Symbol::lock, {row.right - 26 * ks, row.centre().y}, 20 * ks, Palette::text_dim);
    ui_text(canvas, difficulty_names[difficulty], {row.right - 52 * ks, row.centre().y},
            {.size = font_sample * ks * 0.75,
             .color = Palette::text_dim,
             .align = Align::right,
             .max_width = 150 * ks});
  }
  // Only looks like a button: tap turns a locked card away before it reaches the start button.
  ui_btn(canvas, layout.start_button(card), start_label,
         {.colors = disabled_button, .text_size = font_sample_2 * ks * 0.8, .cut = 8 * ks});
}

// The total is summed from zero over both sets of levels and replaces the stored one, so creating
// this object again does not count stars twice. It is saved at once, before anything is drawn.
StarRecount::StarRecount(const Spawn& spawn) : Instance(spawn) {
  depth = 50;
  Progress& progress = game.state<Progress>();
  int total = 0;
  for (const LevelRecord& level : progress.levels) total += level.sub_score;
  for (const LevelRecord& level : progress.havaneroz_levels) total += level.sub_score;
  progress.sub_score = total;
  save_sub_score(game);
}

void StarRecount::draw_gui(Canvas& canvas) const {
  const Vec2 screen = game.screen.gui_size();
  // Placed in plain GUI pixels from the right edge, without the scale factor that the strip
  // applies.
  const Rect box{screen.x - 300, 40, screen.x - 40, 110};
  ui_plate(canvas, box, {.cut = 14, .edge = Palette::gold.faded(0.8), .shadow = 0.4});
  ui_medal_star(canvas, {box.right - 40, box.centre().y}, 22);
  ui_text(canvas, progress_of(game).sub_score, {box.centre().x - 20, box.centre().y},
          {.size = font_sample_3, .color = Palette::gold});
}

void register_level_strip(Registry& registry) {
  registry.add<LevelStrip>(Kind::obj_level_select);
  registry.add<StarRecount>(Kind::control_bomb1_obj1);
}

}  // namespace parvaz
