/*
 * Draws one chapter card and keeps its motion. The constructor copies the chapter and makes its
 * labels once, `step` advances the entrance and the give under the finger, and `draw` paints
 * plate, picture and either progress or lock, in that order, since each lies over the one before.
 * The parts are measured from the card's own corner, which works because `draw` first moves the
 * canvas there.
 */
#include "campaign/chapters/chapter_card.hpp"

#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/entrance.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {

const Label chapter_locked_message{"با تکمیل فصل قبلی باز می‌شود"};

namespace {

constexpr int frames_between_cards = 6;
constexpr double rise = 46;  // units from below its place
constexpr double lock_badge_radius = 40;
constexpr double text_inset = 14;

const Label enter_label{"ورود به فصل"};
const Label locked_label{"قفل است"};
const Label levels_caption{"پیشرفت فصل"};
const Label stars_caption{"ستاره‌های کسب‌شده"};
const Label difficulty_names[difficulty_count]{"سطح آسان", "سطح سخت", "سطح بی‌رحمانه"};

// A part of the whole as a fraction: 3 of 12 gives 0.25. An empty whole counts as 1, so 0 of 0
// gives 0 and not a division by zero.
double share_of(int part, int whole) {
  return static_cast<double>(part) / std::max(1, whole);
}

void draw_stat(Canvas& canvas, const Rect& box, const Label& caption, const Label& value, double share,
               bool starred) {
  ui_block(canvas, box);
  const Rect inner = box.grown(-text_inset);
  const double line = box.top + 25;
  ui_text(canvas, caption, {inner.right, line},
          {.size = font_sample_2 * 0.85,
           .color = Palette::text_soft,
           .align = Align::right,
           .max_width = inner.width() / 2});
  if (starred) ui_medal_star(canvas, {inner.left + 13, line}, 14);
  // The value moves 34 units right when a star stands before it, and starts at the inner edge
  // otherwise.
  ui_text(canvas, value, {inner.left + (starred ? 34 : 0), line},
          {.size = font_sample_3 * 0.7, .align = Align::left});
  ui_seg_bar(canvas, {inner.left, box.bottom - 21, inner.right, box.bottom - 10}, share, {.count = 22});
}

void draw_difficulty(Canvas& canvas, const Rect& box, int row, const Label& percentage, double share) {
  const Color color = Palette::difficulty[row];
  canvas.rect(box, Palette::block_face);
  canvas.rect({box.right - 5, box.top, box.right, box.bottom}, color);

  // The right end stops 18 units short of the box, clear of the 5 units of colour along its edge.
  const Rect bar{box.left + text_inset, box.bottom - 8, box.right - text_inset - 4, box.bottom - 4};
  const double line = box.top + 17;
  const double size = font_sample_2 * 0.8;
  ui_text(canvas, difficulty_names[row], {bar.right, line}, {.size = size, .align = Align::right});
  ui_text(canvas, percentage, {bar.left, line}, {.size = size, .color = color, .align = Align::left});
  canvas.rect(bar, Palette::unlit.faded(0.55));
  // Only the width is scaled by the share, so 0.5 lights the left half at full height. `share`
  // must already lie between 0 and 1, as nothing here clamps it.
  if (share > 0) canvas.rect(Rect::at(bar.top_left(), bar.size() * Vec2{share, 1}), color);
}

void draw_enter_button(Canvas& canvas, const Rect& box, double pulse) {
  ui_btn(canvas, box, enter_label, {.text_size = font_sample_3 * 0.8, .glow = 0.2 + 0.3 * pulse});
  // The tip slides 5 units left as `pulse` goes from 0 to 1. Meanwhile the first chevron brightens
  // from 0.5 to 1 and the second fades from 0.8 to 0.3, so the light seems to run outward.
  const Vec2 tip{box.left + 30 - 5 * pulse, box.centre().y};
  ui_chevron(canvas, tip, 11, 180, 4, Palette::text_on_gold.faded(0.5 + 0.5 * pulse));
  ui_chevron(canvas, tip + Vec2{15, 0}, 11, 180, 4, Palette::text_on_gold.faded(0.8 - 0.5 * pulse));
}

}  // namespace

// `chapter` is a copy, so the list that `shown` comes from may go away afterwards. Each card waits
// 6 frames longer than the one before: index 3 starts after 18.
ChapterCard::ChapterCard(const Chapter& shown, int index)
    : chapter(shown),
      title(shown.title),
      subtitle(std::to_string(shown.progress.total_levels) + " مرحله"),
      levels_text(ratio_text(shown.progress.levels_completed, shown.progress.total_levels)),
      stars_text(ratio_text(shown.progress.stars_collected, shown.progress.max_stars)),
      appear{.delay = frames_between_cards * index} {
  // Both arrays hold `difficulty_count` entries in the same order, so one row index serves the
  // label and the share alike.
  std::ranges::transform(shown.progress.diff_progress, percentages.begin(), percent_text);
}

void ChapterCard::step(bool under_finger) {
  held = under_finger;
  appear.step();
  press.step(held);
}

void ChapterCard::draw(Canvas& canvas, const Rect& box, double pulse) const {
  // Nothing shows while the card still waits out its delay.
  if (appear.progress <= 0) return;
  const ChapterCardLayout layout{box.size()};
  const Entrance entrance{canvas, appear.progress, {0, rise}};
  const auto place = canvas.transformed({.at = box.top_left()});
  // The move to the box's corner has to come first, because `box.size() / 2` is the card's middle
  // only in the card's own coordinates. Both transforms are kept in named values so that they last
  // while the parts are drawn.
  const auto give = canvas.transformed(scaled_about(box.size() / 2, press.scale()));

  draw_plate(canvas, layout, pulse);
  draw_picture(canvas, layout);
  if (chapter.unlocked) {
    draw_progress(canvas, layout);
    draw_enter_button(canvas, layout.button(), pulse);
  } else {
    draw_lock(canvas, layout);
    ui_btn(canvas, layout.button(), locked_label,
           {.colors = disabled_button, .text_size = font_sample_3 * 0.8});
  }
  // Drawn last to darken the whole card, with the plate's own `cut` so that the shade doesn't
  // spill over its corners.
  if (held) ui_oct(canvas, Rect::at({}, layout.size), layout.cut, black.faded(0.18));
}

void ChapterCard::draw_plate(Canvas& canvas, const ChapterCardLayout& layout, double pulse) const {
  PlateStyle style{.cut = layout.cut, .bracket_arm = 40};
  if (chapter.unlocked) {
    style.brackets = chapter.accent;
    // The steady glow, the swing and the swell add up: with `pulse` at 1 and right after `swell`,
    // the strength is 0.25 + 0.2 + 0.35 = 0.8.
    style.glow = chapter.accent.faded(0.25 + 0.2 * pulse + 0.35 * press.pulse);
    style.glow_reach = 24;
  } else {
    style.face = Paint::vertical(rgb(0x181D28), rgb(0x0B0E14));
    style.edge = Palette::border;
    style.brackets = Palette::text_dim.faded(0.5);
  }
  ui_plate(canvas, Rect::at({}, layout.size), style);
}

void ChapterCard::draw_picture(Canvas& canvas, const ChapterCardLayout& layout) const {
  // A grey tint under a veil of black, in one pass.
  constexpr Color locked_tint = mix(rgb(0x787878), black, 0.5);
  const bool open = chapter.unlocked;
  ui_picture_cover(canvas, chapter.bg_spr, layout.picture(), {.color = open ? white : locked_tint});
  // Darkens the lowest 140 units of the picture, where the title and subtitle lie, so it must come
  // after the picture and before the texts.
  ui_fade_v(canvas, layout.picture_foot(), black, 0, 0.9);
  canvas.rect_outline(layout.picture(), 1.5, Palette::border);
  ui_text(canvas, title, layout.title(),
          {.size = font_sample_3,
           .color = open ? white : Palette::text_soft,
           .max_width = layout.size.x - 62,
           .shadow = 1});
  ui_text(canvas, subtitle, layout.subtitle(),
          {.size = font_sample_2 * 0.85, .color = open ? chapter.accent : Palette::text_dim});
}

void ChapterCard::draw_progress(Canvas& canvas, const ChapterCardLayout& layout) const {
  const ChapterProgress& progress = chapter.progress;
  draw_stat(canvas, layout.stat_block(0), levels_caption, levels_text,
            share_of(progress.levels_completed, progress.total_levels), false);
  draw_stat(canvas, layout.stat_block(1), stars_caption, stars_text,
            share_of(progress.stars_collected, progress.max_stars), true);
  // These shares are already fractions, unlike the counts above, and go to the bar as they are.
  for (int row = 0; row < difficulty_count; ++row) {
    draw_difficulty(canvas, layout.difficulty_row(row), row, percentages[row], progress.diff_progress[row]);
  }
}

// Fills the place of the progress: the locked panel spans 364 to 672, from the top of the first
// stat block to the foot of the last difficulty row, so the button below stays put on either kind
// of card.
void ChapterCard::draw_lock(Canvas& canvas, const ChapterCardLayout& layout) const {
  const Vec2 badge = layout.lock_badge();
  canvas.disc(badge, lock_badge_radius, Palette::ink);
  canvas.ring(badge, lock_badge_radius, 2, Palette::text_soft);
  ui_picture_fit(canvas, "spr_icon_lock"_sprite, square_round(badge, 1.1 * lock_badge_radius / 2),
                 {.color = Palette::text_soft});

  const Rect panel = layout.locked_panel();
  ui_block(canvas, panel);
  ui_hatch(canvas, panel.grown(-6));
  lock_notice.draw(canvas, panel.centre(), panel.width() - 60, {.color = Palette::text_dim});
}

}  // namespace parvaz
