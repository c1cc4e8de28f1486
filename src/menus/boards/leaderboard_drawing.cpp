/*
 * Draws the leaderboard from the state that the class keeps, without changing it. draw_gui paints
 * the backdrop and the header, then the player's own panel, the list and the tabs, with the back
 * button on top. The list comes from listed(), so the current tab decides both the rows and which
 * of two column sets is used. Headings and rows take their columns from the same table, so a
 * column is moved in one place for both.
 */
#include <cmath>

#include "core/profile.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "menus/boards/leaderboard.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

using Layout = LeaderboardLayout;

struct TabLook {
  Label label;
  Label score_heading;
  Color accent;
};

// In the order of BoardTab, as the current tab's number and the loop over the tabs index it. The
// weekly list takes its score heading from `score_label` instead.
const TabLook tab_looks[]{
    {"نفرات برتر با بیشترین امتیاز", "امتیاز", rgb(0xFFC95A)},
    {"نفرات برتر در بخش مقاومت", "دفاع", rgb(0x5AAAFF)},
    {"نفرات برتر در بخش شجاعت", "امتیاز شجاعت", rgb(0xEB5F5F)},
    {"نفرات برتر در نبرد هوایی", "پیروزی", rgb(0xFF9646)},
    {"بخش چالش هفتگی", "امتیاز", rgb(0x5ED68C)},
};

const Label title{"برترین ها"};
const Label subtitle{"جایگاه خود را در میان بهترینها ببینید"};
const Label own_title{"مشخصات شما"};
const Label score_label{"امتیاز"};
const Label player_label{"بازیکن"};
const Label guild_label{"اتحاد"};
const Label degree_label{"درجه"};
const Label rank_label{"رتبه"};
const Label avatar_label{"آواتار"};
const Label jet_label{"جنگنده"};
const Label reward_label{"پاداش"};
const Label nothing_to_show{"اطلاعاتی برای نمایش وجود ندارد"};

constexpr Color medal_colors[]{rgb(0xFFC95A), rgb(0xC8D0DC), rgb(0xCD7F3C)};
constexpr Color steel_ring = rgb(0x6E7C8C);

// Rank 0, which stands for an unranked player, has no medal, nor has a rank from 4 on. The check
// also keeps the index within the three colours.
std::optional<Color> medal_of(int rank) {
  if (rank >= 1 && rank <= 3) return medal_colors[rank - 1];
  return std::nullopt;
}

// The columns of a row, from its left edge or, for the right-aligned texts, from its right edge.
struct Columns {
  // The first four are centres, measured from the left. The others tell how far from the right
  // edge a text ends; it grows leftwards from there. The weekly set differs because the reward
  // takes the place of the guild.
  double rank = 46, badge = 124, avatar = 200, jet = 330;
  double score_right = 24, name_right = 300, guild_right = 610;
  double weekly_score_right = 24, weekly_name_right = 280, weekly_reward_right = 510;
};
constexpr Columns columns;

void draw_field(Canvas& canvas, const Label& label, const Label& value, Vec2 at, double width, Color color) {
  // The value stands 38 below its label, and `width` limits the value alone.
  ui_text(canvas, label, at, {.size = font_sample, .color = Palette::text_dim});
  ui_text(canvas, value, at + Vec2{0, 38}, {.size = font_sample_2, .color = color, .max_width = width});
}

}  // namespace

void Leaderboard::draw_gui(Canvas& canvas) const {
  const Vec2 screen = game.screen.gui_size();
  canvas.rect({0, 0, screen.x, screen.y},
              Paint::vertical(rgb(0x0F1420).faded(0.45), rgb(0x05070C).faded(0.45)));

  ui_plate(canvas, places.header,
           {.cut = 20, .edge = Palette::gold.faded(0.6), .brackets = Palette::gold, .shadow = 0.4});
  const Vec2 middle{places.header.centre().x, places.header.top + 44};
  ui_title(canvas, title, middle, font_sample_3 * 1.1, 260);
  ui_text(canvas, subtitle, {middle.x, places.header.bottom - 28},
          {.size = font_sample, .color = Palette::text_soft});

  draw_side_panel(canvas);
  draw_list(canvas);
  draw_tabs(canvas);
  back_button_draw(game, canvas);
}

void Leaderboard::draw_side_panel(Canvas& canvas) const {
  const Rect& panel = places.side_panel;
  ui_panel(canvas, panel);
  const double x = panel.centre().x;
  ui_text(canvas, own_title, {x, panel.top + 40}, {.size = font_sample_2, .color = Palette::gold});
  const Vec2 avatar{x, panel.top + 150};
  const double pulse = ui_pulse(age, 0.06);
  // Radius and opacity follow the same pulse, so the ring is strongest when it is widest.
  canvas.ring(avatar, 70 + 6 * pulse, 3, Palette::gold.faded(0.25 + 0.25 * pulse));
  ui_avatar(canvas, "small_avatar"_sprite, avatar, 58, {.frame = own_row.avatar});

  const Profile& profile = game.state<Profile>();
  const double width = panel.width() - 56;
  // Until the profile holds a valid name, the name from the player's own row on the server is
  // shown.
  const Label name =
      Label::single_line(profile.profile_name_is_valid() ? profile.profile_name : own_row.raw_name);
  double y = panel.top + 250;
  // Five fields share the height. From 167 + 250 = 417 down to 890 a step is 473 / 5 = 94.6, so
  // the last label stands at 795.4 and keeps a step's room for its value.
  const double step = (panel.bottom - 40 - y) / 5;
  draw_field(canvas, score_label, own_row.score, {x, y}, width, Palette::gold);
  // From here on each field moves `y` down before it is drawn, so the order of these calls is the
  // order on the panel. A new field also needs the divisor above raised.
  draw_field(canvas, player_label, name, {x, y += step}, width, white);
  draw_field(canvas, guild_label, own_row.guild, {x, y += step}, width, white);
  ui_text(canvas, degree_label, {x, y += step}, {.size = font_sample, .color = Palette::text_dim});
  ui_picture_fit(canvas, rank_badge_sprite, Rect::around({x, y + 46}, {60, 60}), {.frame = own_row.badge});
  // An unranked player's rank is 0 here, as it is before the first ranking answer.
  draw_field(canvas, rank_label, own_row.rank, {x, y += step}, width, Palette::gold);
}

void Leaderboard::draw_list(Canvas& canvas) const {
  const Rect& panel = places.list_panel;
  const TabLook& look = tab_looks[static_cast<int>(current)];
  ui_panel(canvas, panel, look.accent);
  const Rect& strip = places.headings;
  ui_block(canvas, strip, look.accent.faded(0.5));
  const double y = strip.centre().y;
  const auto heading = [&](const Label& label, double x, Align align) {
    ui_text(canvas, label, {x, y}, {.size = font_sample, .color = Palette::text_soft, .align = align});
  };
  const double left = places.list_area.left, right = places.list_area.right;
  heading(rank_label, left + columns.rank, Align::centre);
  // The weekly list has no heading for the degree, because its badge sits on the corner of the
  // avatar. The avatar moves 40 to the left, to 160, which makes room for the jet's name.
  if (current == BoardTab::weekly) {
    heading(avatar_label, left + columns.avatar - 40, Align::centre);
    heading(jet_label, left + columns.jet, Align::centre);
    heading(reward_label, right - columns.weekly_reward_right, Align::right);
    heading(player_label, right - columns.weekly_name_right, Align::right);
    heading(score_label, right - columns.weekly_score_right, Align::right);
  } else {
    heading(degree_label, left + columns.badge, Align::centre);
    heading(guild_label, right - columns.guild_right, Align::right);
    heading(player_label, right - columns.name_right, Align::right);
    heading(look.score_heading, right - columns.score_right, Align::right);
  }

  const auto& shown = listed();
  const Rect& area = places.list_area;
  // Not set means no answer yet or one without rows; empty means that the own row was the only
  // one. Both show the same sign.
  if (!shown || shown->empty()) {
    const Vec2 centre = area.centre() - Vec2{0, 40};
    canvas.ring(centre, 40, 5, Palette::text_dim.faded(0.7));
    // Half the slash is 28 * 1.414 = 39.6 long, so it just meets the ring of radius 40.
    canvas.line(centre + Vec2{-28, 28}, centre + Vec2{28, -28}, 5, Palette::text_dim.faded(0.7));
    ui_text(canvas, nothing_to_show, centre + Vec2{0, 90},
            {.size = font_sample_2, .color = Palette::text_dim});
    // Leaves before the scroll bar, which has nothing to show for an empty list.
    return;
  }
  {
    // The clip lasts as long as `inside` lives; the block ends it before the bar is drawn.
    const auto inside = canvas.clipped(area);
    for (std::size_t index = 0; index < shown->size(); ++index) {
      // The offset is added, so it is negative once the list has moved up: at -152 the third row
      // stands where the first one began.
      const double top = area.top + Layout::first_row_gap + scroller.offset() +
                         static_cast<double>(index) * Layout::row_step;
      // The 18 on the right leave room for the scroll bar, which takes the strip from 10 to 4
      // inside the area's edge.
      const Rect box{area.left + 6, top, area.right - 18, top + Layout::row_height};
      // Rows wholly outside are skipped; one that is partly inside is drawn and cut by the clip.
      if (box.bottom < area.top || box.top > area.bottom) continue;
      draw_row(canvas, (*shown)[index], box);
    }
  }
  // The bar is dimmed to 0.7 unless the list is being dragged.
  const auto held = canvas.faded(scroller.dragging() ? 1 : 0.7);
  scroller.draw_bar(canvas, {area.right - 10, area.top + 8, area.right - 4, area.bottom - 8});
}

void Leaderboard::draw_row(Canvas& canvas, const BoardRow& row, const Rect& box) const {
  const bool own = is_own(row);
  const std::optional<Color> medal = medal_of(row.rank);
  // The own row keeps its gold face under the finger, and no row lights up while the list is
  // dragged past it.
  const bool lit = !own && !scroller.dragging() && box.contains(game.input.touch().position);
  const Paint face = own ? Paint::vertical(rgb(0x624E28), rgb(0x382B16))
                         : Paint::vertical(rgb(lit ? 0x2A3348 : 0x20283A), rgb(lit ? 0x182030 : 0x121723));
  // Being the player's own comes before the medal: an own row in second place has a gold edge but
  // still a silver strip and disc.
  const Color edge = own ? Palette::gold : medal ? medal->faded(0.8) : Palette::border;
  ui_plate(canvas, box, {.cut = 12, .face = face, .edge = edge, .highlight = 0.08});
  if (medal) canvas.rect({box.left, box.top + 6, box.left + 6, box.bottom - 6}, *medal);

  const double y = box.centre().y;
  const Vec2 badge_centre{box.left + columns.rank, y};
  if (medal) {
    canvas.disc(badge_centre, 23, *medal);
  } else {
    canvas.disc(badge_centre, 23, rgb(0x151B28));
    canvas.ring(badge_centre, 23, 1.5, Palette::steel);
  }
  // On a medal the number is dark and has no shadow. The width of 40 keeps long ranks inside the
  // disc, which is 46 across.
  ui_text(canvas, row.rank, badge_centre,
          {.size = font_sample,
           .color = medal ? rgb(0x141414) : white,
           .max_width = 40,
           .shadow = medal ? 0 : 0.7});

  const double right = box.right;
  if (current == BoardTab::weekly) {
    const Vec2 avatar{box.left + columns.avatar - 40, y};
    canvas.disc(avatar, 28, rgb(0x0E121A));
    ui_avatar(canvas, "small_avatar"_sprite, avatar, 25,
              {.frame = row.avatar, .ring = medal.value_or(steel_ring)});
    // Drawn after the avatar, so that it lies over its lower right corner.
    ui_picture_fit(canvas, rank_badge_sprite, Rect::around(avatar + Vec2{22, 18}, {30, 30}),
                   {.frame = row.badge});
    // A long name takes a second line rather than a smaller size.
    Paragraph{Label{weekly_jet_name(row.jet)}}.draw(
        canvas, Rect::around({box.left + columns.jet, y}, {170, Layout::row_height - 6}),
        {.size = font_sample * 0.9, .color = rgb(0xC0C0C0), .line_spacing = 1});
    // No reward list and a rank outside the bands both give 0, shown as "-". With a band from 1 to
    // 3 worth 500, rank 2 shows "+500" and rank 9 "-".
    const int coins = status && status->rewards ? weekly_reward(*status->rewards, row.rank) : 0;
    ui_text(canvas, coins > 0 ? Label{"+" + std::to_string(coins)} : Label{"-"},
            {right - columns.weekly_reward_right, y},
            {.size = font_sample_2 * 0.85,
             .color = coins > 0 ? Palette::gold : Palette::text_dim,
             .align = Align::right,
             .max_width = 90});
    ui_text(canvas, row.name, {right - columns.weekly_name_right, y},
            {.size = font_sample_2 * 0.85, .color = white, .align = Align::right, .max_width = 200});
    ui_text(canvas, row.score, {right - columns.weekly_score_right, y},
            {.size = font_sample_2 * 0.85, .color = Palette::gold, .align = Align::right, .max_width = 230});
    // The rest of the method is the row of the four ranking tabs.
    return;
  }
  ui_picture_fit(canvas, rank_badge_sprite, Rect::around({box.left + columns.badge, y}, {52, 52}),
                 {.frame = row.badge});
  const Vec2 avatar{box.left + columns.avatar, y};
  canvas.disc(avatar, 28, rgb(0x0E121A));
  ui_avatar(canvas, "small_avatar"_sprite, avatar, 25,
            {.frame = row.avatar, .ring = medal.value_or(steel_ring)});
  // The widths keep the texts apart, measured from the right edge: the score reaches 24 + 250 =
  // 274, the name runs from 300 to 580, and the guild from 610 to 830. A change to one width or
  // column has to respect its neighbours.
  ui_text(
      canvas, row.guild, {right - columns.guild_right, y},
      {.size = font_sample_2 * 0.8, .color = Palette::text_soft, .align = Align::right, .max_width = 220});
  ui_text(canvas, row.name, {right - columns.name_right, y},
          {.size = font_sample_2 * 0.85, .color = white, .align = Align::right, .max_width = 280});
  ui_text(canvas, row.score, {right - columns.score_right, y},
          {.size = font_sample_2 * 0.85, .color = Palette::gold, .align = Align::right, .max_width = 250});
}

void Leaderboard::draw_tabs(Canvas& canvas) const {
  // The sine is brought to 0..1 first, so the glow swings between 0.12 and 0.22, once in about 1.6
  // seconds (2 * pi * 260 ms).
  const double glow =
      0.12 + 0.1 * (0.5 + 0.5 * std::sin(static_cast<double>(game.clock.milliseconds()) / 260));
  for (int index = 0; index < Layout::tab_count; ++index) {
    const TabLook& look = tab_looks[index];
    const bool open = static_cast<int>(current) == index;
    const double pulse = tab_pulse[static_cast<std::size_t>(index)];
    Rect box = places.tabs[static_cast<std::size_t>(index)];
    // A fresh pulse draws the tab 5 smaller on each side, and it grows back as the pulse fades.
    // This is a copy: taps are still tested against the full box in `places`.
    box = box.grown(-5 * pulse);
    ui_plate(canvas, box,
             {.cut = 16,
              .face = open ? Paint::vertical(look.accent.faded(0.35), rgb(0x121723)) : Palette::panel_face,
              .edge = open ? look.accent : look.accent.faded(0.3),
              .brackets = open ? look.accent : no_color,
              .glow = open ? look.accent.faded(glow) : no_color,
              .glow_reach = 22});
    if (pulse > 0) canvas.rect(box, white.faded(0.3 * pulse));
    // Depends on the tab drawn, not on the open one, so the countdown is visible from the other
    // tabs too. The label then gives up 36 more at the bottom for it.
    const bool counting = index == static_cast<int>(BoardTab::weekly) && counts_down();
    const Rect label_box{box.left + 30, box.top + 8, box.right - 30,
                         counting ? box.bottom - 44 : box.bottom - 8};
    Paragraph{look.label}.draw(
        canvas, label_box,
        {.size = font_sample_2 * 0.85, .color = open ? white : Palette::text_soft, .line_spacing = 1.1});
    if (counting) {
      ui_text(canvas, Label::single_line(countdown()), {box.centre().x, box.bottom - 30},
              {.size = font_sample,
               .color = open ? rgb(0xFFC95A) : rgb(0xFFD25A),
               .max_width = box.width() - 40});
    }
  }
}

}  // namespace parvaz
