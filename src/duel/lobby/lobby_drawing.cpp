// What the duel lobby shows: both teams side by side, the search, the fuel, the win chance, the cost and the
// wingman picker. Drawing also keeps nothing: the values come from the lobby's step.
#include <algorithm>
#include <cmath>

#include "core/fleet.hpp"
#include "core/jet_catalog.hpp"
#include "core/profile.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "duel/lobby/duel_lobby.hpp"
#include "duel/matchmaking.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/screen.hpp"
#include "online/battle_records.hpp"
#include "online/fuel.hpp"

namespace parvaz {
namespace {

// `good`, `gold` and `bad` grade a value from plenty to too little, for the fuel and the win
// chance alike; `steel` and `dim` are for what is neutral or not yet known.
constexpr Color good = rgb(0x5AEB78);
constexpr Color bad = rgb(0xFF5050);
constexpr Color gold = rgb(0xFFC95A);
constexpr Color steel = rgb(0x6E7C8C);
constexpr Color dim = rgb(0xA5AFC3);
// Each team keeps its accent in its panel, jet cards, stat bars and share of the win bar.
constexpr Color opponent_accent = rgb(0xD63C3C);
constexpr Color player_accent = rgb(0x3CBEC8);
constexpr Color win_green = rgb(0x78D278);
constexpr SpriteName avatar_picture = "profile_sprite"_sprite;  // a frame for each avatar
constexpr SpriteName wingman_silhouette = "spr_wingman_silhouette"_sprite;
// Opponents carry no country, and are all taken to be of ours.
constexpr SpriteName opponent_flag = "spr_flag_ir"_sprite;

const Label title{"جستجوی حریف"};
const Label searching_text{"در حال جستجوی حریف مناسب..."};
const Label found_text{"حریف پیدا شد"};
const Label idle_text{"برای یافتن حریف، جستجو بزن"};
const Label search_label{"جستجو"};
const Label cancel_label{"لغو جستجو"};
const Label opponent_team{"تیم حریف"};
const Label player_team{"تیم شما"};
const Label opponent_wingmen_title{"یاران کمکی حریف"};
const Label player_wingmen_title{"انتخاب یاران کمکی"};
const Label slot_captions[]{Label{"یار کمکی ۱"}, Label{"یار کمکی ۲"}};
const Label tap_to_choose{"برای انتخاب ضربه بزن"};
const Label tap_to_change{"برای تغییر ضربه بزن"};
const Label no_wingman{"بدون یار کمکی"};
const Label win_chance_title{"شانس برد شما"};
const Label verdict_high{"شانس بردنت بالاست"};
const Label verdict_even{"شانس نیمه‌نیمه‌ست"};
const Label verdict_low{"شانس بردنت پایینه"};
const Label battle_label{"شروع نبرد"};
const Label cost_title{"هزینه نبرد"};
const Label tip_title{"نکته"};
const Label tip_text{
    "انتخاب یاران کمکی مناسب می‌تواند تاثیر زیادی در نتیجه نبرد داشته باشد."};
const Label fuel_title{"بنزین"};
const Label fuel_next{"بنزین بعدی"};
const Label fuel_until{"تا نبرد بعدی"};
const Label fuel_full{"باک پر است"};
const Label picker_titles[]{Label{"انتخاب یار کمکی ۱"}, Label{"انتخاب یار کمکی ۲"}};
const Label picker_none{"بدون یار"};
const Label picker_hint{"بکش بالا/پایین برای دیدن بیشتر"};
// In the order of `values` in draw_stat_bars: a row takes its name and its value by the same
// index.
const Label stat_names[]{Label{"مانور"}, Label{"سرعت"}, Label{"آتش"}, Label{"دفاع"}};

// Joins a caption and a number with a colon: "a" and 7 give "a: 7".
Label counted(const char* caption, int value) {
  return Label{std::string{caption} + ": " + std::to_string(value)};
}

// Draws four rows of 16 segments, with the names at the right and the segments lit from the left.
// The third row has no stat of its own and averages speed and `joon_pct`: 0.8 and 0.6 give 0.7.
void draw_stat_bars(Canvas& canvas, const Rect& area, const JetStats& stats, Color color, double wk) {
  const double values[]{stats.man_pct, stats.speed_pct,
                        std::clamp(0.5 * stats.speed_pct + 0.5 * stats.joon_pct, 0.0, 1.0), stats.fuel_pct};
  const double row_height = area.height() / 4;
  for (int row = 0; row < 4; ++row) {
    const double y = area.top + (row + 0.5) * row_height;
    ui_text(
        canvas, stat_names[row], {area.right, y},
        {.size = row_height * 1.05, .color = dim, .align = Align::right, .max_width = 0.2 * area.width()});
    // The right 22% of the area is kept for the names, which may take 20%, so 2% stays free
    // between name and bar.
    const double bar_right = area.right - 0.22 * area.width();
    const double gap = 3 * wk;
    // Sixteen segments have fifteen gaps between them: a bar 365 wide with gaps of 3 leaves (365 -
    // 45) / 16 = 20 for each.
    const double segment = (bar_right - area.left - 15 * gap) / 16;
    // Both teams' panels pass an area 80 * wk high, so a row has 20 * wk and a segment 9.2 * wk;
    // the cap of 13 * wk acts only in taller areas.
    const double height = std::min(0.46 * row_height, 13 * wk);
    // Clamped first, so a value outside 0 to 1 lights no segment or all 16. Then rounded to the
    // nearest segment: 0.7 * 16 = 11.2 lights 11, and 0.6 * 16 = 9.6 lights 10.
    const int lit = static_cast<int>(std::lround(std::clamp(values[row], 0.0, 1.0) * 16));
    for (int i = 0; i < 16; ++i) {
      const Rect cell{area.left + i * (segment + gap), y - height / 2,
                      area.left + i * (segment + gap) + segment, y + height / 2};
      canvas.rect(cell, i < lit ? Paint::vertical(color, mix(color, black, 0.35)) : Paint{rgb(0x1A2028)});
    }
  }
}

// The jet's name and picture in the upper half of a team's panel, and the title of its wingmen below.
void draw_panel_jet(Canvas& canvas, const Rect& panel, double wk, const JetConfig& jet, const Label& title,
                    Color accent) {
  // Offsets in a panel are written in design units and scaled by `wk` here; at a `wk` of 0.5 the
  // point (40, 100) lies 20 to the right of the panel's corner and 50 below it.
  const auto at = [&](double x, double y) { return panel.top_left() + Vec2{x, y} * wk; };
  // Dividing by `wk` gives the width in those same units, so that `w - 28` is a right margin and
  // `w / 2` the middle at every scale.
  const double w = panel.width() / wk;
  ui_text(canvas, Label{std::string{jet.name_fa}}, at(w - 28, 98),
          {.size = 24 * wk * 1.3, .color = dim, .align = Align::right});
  // Both sides follow the panel's width, which keeps the picture's shape: a width of 700 units
  // gives 434 by 175.
  const Rect picture = Rect::around(at(w / 2, 236), Vec2{0.62 * w, 0.25 * w} * wk);
  // The shadow is the same sprite in faint black, shifted by (5, 7) units and drawn first so that
  // the jet covers it.
  canvas.sprite_stretched(jet.preview_sprite,
                          Rect::around(picture.centre() + Vec2{5, 7} * wk, picture.size()),
                          {.color = black.faded(0.3)});
  canvas.sprite_stretched(jet.preview_sprite, picture);
  ui_text(canvas, title, at(w / 2, 346), {.size = 24 * wk * 1.3, .color = dim});
  // Two rules beside the title, with 280 units between them for its text. Their opacities mirror
  // each other, so both fade out towards the panel's edges.
  ui_fade_h(canvas, box_between(at(40, 345), at(w / 2 - 140, 347)), accent, 0, 0.8);
  ui_fade_h(canvas, box_between(at(w / 2 + 140, 345), at(w - 40, 347)), accent, 0.8, 0);
}

}  // namespace

// Paints from back to front: the background, both teams, the middle and the bottom, then the
// notice over them and the picker over everything. The order matters, as the picker darkens the
// whole screen and must cover what can't be touched while it is open.
void DuelLobby::draw_gui(Canvas& canvas) const {
  const Vec2 gui = game.screen.gui_size();
  canvas.rect({0, 0, gui.x, gui.y}, Paint::vertical(rgb(0x05080D), rgb(0x121A26)));
  // Faint lines, 6 units apart, over the backdrop. The loop relies on a `layout.wk` above zero, or
  // `y` would never advance.
  for (double y = 0; y < gui.y; y += 6 * layout.wk) canvas.line({0, y}, {gui.x, y}, 1, white.faded(0.02));
  draw_header(canvas);
  draw_fuel_box(canvas);
  draw_opponent(canvas);
  draw_player(canvas);
  draw_middle(canvas);
  draw_bottom(canvas);
  if (vs_notice_timer > 0) {
    // Full opacity until 20 frames are left, then a linear fade: 10 frames left give 0.5. `fade`
    // ends with this block, so the picker isn't affected.
    const auto fade = canvas.faded(std::min(1.0, vs_notice_timer / 20.0));
    const Rect box = Rect::around(layout.at(Vec2{960, 520}), Vec2{760, 84} * layout.wk);
    ui_oct(canvas, box, 14 * layout.wk, rgb(0x10141A).faded(0.95));
    ui_oct_line(canvas, box, 14 * layout.wk, 2, bad);
    ui_text(canvas, vs_notice_text, box.centre(),
            {.size = 34 * layout.wk, .color = white, .max_width = 700 * layout.wk});
  }
  if (vs_picker_open) draw_picker(canvas);
}

// Draws the back button, the title and the search bar. The bar's icon, text and button follow
// `vs_search_state`; while a search runs the button offers to cancel, which is how press_search
// takes a press then.
void DuelLobby::draw_header(Canvas& canvas) const {
  const double wk = layout.wk;
  back_button_draw(game, canvas, layout.back);
  const Vec2 title_at = layout.at(Vec2{960, 50});
  ui_text(canvas, title, title_at, {.size = font_sample_3 * wk * 1.2, .color = gold});
  ui_rule(canvas, title_at - Vec2{330 * wk, 0}, 260 * wk, gold);
  ui_rule(canvas, title_at + Vec2{330 * wk, 0}, 260 * wk, gold);

  const Rect bar = layout.search_bar;
  ui_oct(canvas, bar, 14 * wk, Paint::vertical(rgb(0x222B38), rgb(0x121821)));
  ui_oct_line(canvas, bar, 14 * wk, 2, steel);
  const Vec2 icon = {bar.left + 40 * wk, bar.centre().y};
  // Derived from `age`, which on_step counts, so the wedge turns 4 degrees a step without any
  // state in the drawing: a full turn takes 90 steps.
  const double angle = -4.0 * age;
  if (vs_search_state == SearchState::searching) {
    canvas.ring(icon, 24 * wk, 3 * wk, gold);
    canvas.pie(icon, 22 * wk, angle, angle + 60, gold.faded(0.5));
  } else if (vs_search_state == SearchState::found) {
    canvas.ring(icon, 24 * wk, 3 * wk, good);
    ui_symbol(canvas, Symbol::check, icon, 14 * wk, good);
  } else {
    canvas.ring(icon, 24 * wk, 3 * wk, steel);
    ui_symbol(canvas, Symbol::search, icon, 14 * wk, steel);
  }
  const Label& status = vs_search_state == SearchState::searching ? searching_text
                        : vs_search_state == SearchState::found   ? found_text
                                                                  : idle_text;
  const Color status_color = vs_search_state == SearchState::searching ? gold
                             : vs_search_state == SearchState::found   ? good
                                                                       : dim;
  // The text starts 80 units into the bar and may be as wide as the way to the button less 100, so
  // it ends at least 20 units before the button.
  ui_text(canvas, status, {bar.left + 80 * wk, bar.centre().y},
          {.size = 28 * wk * 1.3,
           .color = status_color,
           .align = Align::left,
           .max_width = layout.search_button.left - bar.left - 100 * wk});
  if (vs_search_state == SearchState::searching) {
    ui_btn(canvas, layout.search_button, cancel_label,
           {.colors = {Palette::red_face, rgb(0xFFAAAA), rgb(0xFFAAAA)}, .text_size = 32 * wk * 1.2});
  } else {
    // The same call as in press_search, for the search after those already made, so the price on
    // the button is the one charged. A free search shows no number.
    const int cost = vs_get_search_cost(search_count + 1);
    const Label label = cost > 0 ? Label{"جستجو (" + std::to_string(cost) + ")"} : search_label;
    // Greyed while a start is awaited, since press_search then ignores the press.
    ui_btn(canvas, layout.search_button, label,
           {.colors = vs_start_pending ? disabled_button : gold_button,
            .text_size = 32 * wk * 1.2,
            .glow = 0.2 + 0.2 * std::sin(0.09 * age)});
  }
}

// Draws the fuel as a figure, a bar and a waiting time. The amount is asked anew at each drawing.
// Until the account's fuel is known the figure is "--", the colour is neutral and no time is
// shown.
void DuelLobby::draw_fuel_box(Canvas& canvas) const {
  const double wk = layout.wk;
  const AccountFuel& fuel = const_cast<Game&>(game).state<AccountFuel>();
  // The fuel functions take a mutable Game, while drawing sees a const one; hence the casts.
  const int amount = fuel_predicted(const_cast<Game&>(game));
  // At least 1, as the bar and its ticks divide by it.
  const int most = std::max(1, game.state<Wallet>().fuel_max);
  const bool known = fuel.fuel_known;
  const bool short_of_fuel = known && amount < fuel.fuel_cost;
  // With a battle costing 10, an amount below 10 is red, 10 to 29 is gold, and 30 or more, enough
  // for three battles, is green.
  const Color color = !known ? steel : short_of_fuel ? bad : amount < 3 * fuel.fuel_cost ? gold : good;
  const Rect box = layout.fuel_box;
  ui_oct(canvas, box, 14 * wk, Paint::vertical(rgb(0x222B38), rgb(0x121821)));
  ui_oct_line(canvas, box, 14 * wk, 2, color.faded(0.7));
  ui_symbol(canvas, Symbol::drop, {box.left + 28 * wk, box.top + 24 * wk}, 14 * wk, color);
  ui_text(canvas, fuel_title, {box.left + 52 * wk, box.top + 24 * wk},
          {.size = 22 * wk * 1.3, .color = dim, .align = Align::left});
  const Label figure = known ? Label{std::to_string(amount) + "/" + std::to_string(most)} : Label{"--"};
  ui_text(canvas, figure, {box.right - 18 * wk, box.top + 24 * wk},
          {.size = 24 * wk * 1.3, .color = color, .align = Align::right});
  const Rect bar{box.left + 18 * wk, box.top + 42 * wk, box.right - 18 * wk, box.top + 50 * wk};
  canvas.rect(bar, rgb(0x05080C));
  // The cast avoids an integer division: 45 of 60 fills 0.75 of the bar. The clamp keeps an amount
  // above the maximum inside the frame.
  canvas.rect(
      {bar.left, bar.top, bar.left + bar.width() * std::clamp(double(amount) / most, 0.0, 1.0), bar.bottom},
      color);
  // The ticks cut the bar into battles: a cost of 20 and a maximum of 60 give ticks at 20 and 40.
  // The test for a positive cost is needed, since a step of zero would never reach `most`.
  for (int tick = fuel.fuel_cost; tick < most && fuel.fuel_cost > 0; tick += fuel.fuel_cost) {
    const double x = bar.left + bar.width() * tick / most;
    canvas.line({x, bar.top}, {x, bar.bottom}, 2 * wk, rgb(0x05080C));
  }
  const Vec2 line{box.left + 18 * wk, box.bottom - 12 * wk};
  const TextStyle small{.size = 20 * wk * 1.3, .color = dim, .align = Align::left};
  if (!known) {
    ui_text(canvas, "...", line, small);
  } else if (amount >= most) {
    ui_text(canvas, fuel_full, line, {.size = small.size, .color = good, .align = Align::left});
  } else {
    Game& mutable_game = const_cast<Game&>(game);
    // One flag picks both the caption and the time, so they can't disagree: with too little for a
    // battle the time runs to affording one, otherwise to the next unit of fuel.
    const bool waiting = short_of_fuel;
    ui_text(canvas, waiting ? fuel_until : fuel_next, line, small);
    ui_text(
        canvas,
        fuel_fmt_time(waiting ? fuel_seconds_to_afford(mutable_game) : fuel_seconds_to_next(mutable_game)),
        {box.right - 18 * wk, line.y},
        {.size = small.size, .color = waiting ? bad : dim, .align = Align::right});
  }
}

// Draws one wingman card for either team. An id without a config, such as -1, gives the empty
// card. `selectable` marks the player's own slots, which show the caption on top, the price and a
// hint to tap; on an opponent's card the caption is the wingman's name and stands under the jet's.
void DuelLobby::draw_jet_card(Canvas& canvas, const Rect& box, int jet_id, const Label& caption,
                              bool selectable, bool opponent_side) const {
  const double wk = layout.wk;
  const Color accent = opponent_side ? opponent_accent : player_accent;
  const JetConfig* jet = jet_find_config(jet_id);
  ui_oct(canvas, box, 12 * wk,
         jet ? Paint::vertical(accent.faded(0.25), rgb(0x0C1016)) : Paint{rgb(0x0C1016)});
  ui_oct_line(canvas, box, 12 * wk, 2, accent.faded(jet ? 0.9 : 0.45));
  if (selectable) {
    ui_text(canvas, caption, {box.left + 14 * wk, box.top + 16 * wk},
            {.size = 20 * wk * 1.3, .color = accent, .align = Align::left});
  }
  // The empty card ends with this block, so below it `jet` can be used without a check.
  if (!jet) {
    const Vec2 mark{box.left + 0.22 * box.width(), box.centre().y + 6 * wk};
    if (selectable) {
      canvas.sprite(wingman_silhouette, mark, {.scale = wk * 0.5, .color = white.faded(0.55)});
    } else {
      canvas.ring(mark, 22 * wk, 3 * wk, accent);
      ui_symbol(canvas, Symbol::plus, mark, 10 * wk, accent);
    }
    ui_text(canvas, selectable ? tap_to_choose : no_wingman,
            {box.left + 0.64 * box.width(), box.centre().y + 6 * wk},
            {.size = 22 * wk * 1.2, .color = dim, .max_width = 0.6 * box.width()});
    return;
  }
  if (selectable) ui_brackets(canvas, box, 12 * wk, 16 * wk, 2, accent);
  // Centred at 24% and 40% wide, the picture spans 4% to 44% of the card and leaves the rest to
  // the right-aligned texts.
  const Rect picture = Rect::around({box.left + 0.24 * box.width(), box.centre().y + 8 * wk},
                                    {0.4 * box.width(), box.height() - 30 * wk});
  canvas.sprite_stretched(jet->preview_sprite, picture);
  const double right = box.right - 14 * wk;
  ui_text(canvas, Label{std::string{jet->name_fa}}, {right, box.top + 38 * wk},
          {.size = 24 * wk * 1.3, .color = white, .align = Align::right, .max_width = 0.5 * box.width()});
  if (selectable) {
    ui_coin(canvas, {right - 60 * wk, box.top + 70 * wk}, 10 * wk);
    // The same price that wingmen_cost adds for this slot, so the two cards sum up to the hire
    // shown in the cost box.
    ui_text(canvas, vs_calc_wingman_cost(jet->price), {right, box.top + 70 * wk},
            {.size = 22 * wk * 1.3, .color = gold, .align = Align::right});
    ui_text(canvas, tap_to_change, {right, box.bottom - 16 * wk},
            {.size = 18 * wk * 1.3, .color = dim, .align = Align::right});
  } else {
    ui_text(canvas, caption, {right, box.top + 70 * wk},
            {.size = 20 * wk * 1.3, .color = dim, .align = Align::right, .max_width = 0.5 * box.width()});
  }
}

// Draws the opponent's panel. As long as there is no opponent it holds only two rings and the
// search status; after that early return the optional is known to be filled.
void DuelLobby::draw_opponent(Canvas& canvas) const {
  const double wk = layout.wk;
  const Rect panel = layout.opponent_panel;
  ui_oct(canvas, panel, 22 * wk, Paint::vertical(opponent_accent.faded(0.16), rgb(0x0A0D12).faded(0.92)));
  ui_oct_line(canvas, panel, 22 * wk, 2, opponent_accent.faded(0.8));
  ui_text(canvas, opponent_team, {panel.left + 90 * wk, panel.top + 30 * wk},
          {.size = 22 * wk * 1.3, .color = opponent_accent});
  const std::optional<Opponent>& opponent = game.state<DuelRecords>().vs_opponent;
  const auto at = [&](double x, double y) { return panel.top_left() + Vec2{x, y} * wk; };
  const double w = panel.width() / wk;
  if (!opponent) {
    const Vec2 centre = panel.centre();
    for (const double r : {120.0, 200.0}) canvas.ring(centre, r * wk, 2 * wk, opponent_accent.faded(0.5));
    if (vs_search_state == SearchState::searching) {
      // A radius of 198 keeps the turning wedge just inside the outer ring of 200.
      canvas.pie(centre, 198 * wk, -4.0 * age, -4.0 * age + 50, opponent_accent.faded(0.3));
    }
    ui_text(canvas, vs_search_state == SearchState::searching ? searching_text : idle_text,
            centre + Vec2{0, 250 * wk}, {.size = 28 * wk * 1.3, .color = dim});
    return;
  }
  ui_text(canvas, std::to_string(opponent->wingmen.size()) + " بارکمکی",
          {panel.right - 90 * wk, panel.top + 30 * wk}, {.size = 22 * wk * 1.3, .color = opponent_accent});
  canvas.sprite_in_disc(avatar_picture, at(84, 118), 48 * wk, {.frame = opponent->avatar_id});
  canvas.ring(at(84, 118), 50 * wk, 3 * wk, opponent_accent);
  const Label name = Label::single_line(opponent->name);
  const TextStyle name_style{
      .size = 28 * wk * 1.3, .color = white, .align = Align::left, .max_width = 260 * wk};
  ui_text(canvas, name, at(158, 98), name_style);
  // The flag follows the name at its measured width plus 30 units. Measuring needs the very style
  // the name was drawn with, or the flag would land on the text or too far from it.
  canvas.sprite(opponent_flag, at(158, 98) + Vec2{ui_text_width(canvas, name, name_style) + 30 * wk, 0},
                {.scale = 0.6 * wk});
  ui_star(canvas, at(170, 142), 12 * wk, gold);
  ui_text(canvas, static_cast<int>(std::lround(opponent->score)), at(190, 142),
          {.size = 24 * wk * 1.3, .color = gold, .align = Align::left});
  ui_text(
      canvas, counted("برد", opponent->wins), at(w - 28, 142),
      {.size = 22 * wk * 1.3, .color = win_green, .align = Align::right, .max_width = 0.3 * panel.width()});
  // This gives a reference, so there is a jet to draw without the null check that jet_find_config
  // calls for.
  const JetConfig& jet = jet_config_or_starter(opponent->aircraft_id);
  draw_panel_jet(canvas, panel, wk, jet, opponent_wingmen_title, opponent_accent);
  // Both cards are drawn in any case, 348 units wide and mirrored about the panel's middle; a
  // place without a wingman passes -1 and shows the empty card.
  for (int i = 0; i < 2; ++i) {
    const Rect card =
        i == 0 ? box_between(at(24, 384), at(372, 500)) : box_between(at(w - 372, 384), at(w - 24, 500));
    if (i < static_cast<int>(opponent->wingmen.size())) {
      const OpponentWingman& wingman = opponent->wingmen[static_cast<std::size_t>(i)];
      draw_jet_card(canvas, card, wingman.aircraft_id, Label::single_line(wingman.name), false, true);
    } else {
      draw_jet_card(canvas, card, -1, {}, false, true);
    }
  }
  draw_stat_bars(canvas, box_between(at(40, 516), at(w - 40, 596)),
                 game.state<Fleet>().jet_get_stats_display(jet), opponent_accent, wk);
  ui_star(canvas, at(w / 2 - 140, 624), 12 * wk, gold);
  ui_text(canvas, counted("قدرت کل", opponent->total_power), at(w / 2 - 120, 624),
          {.size = 24 * wk * 1.3, .color = gold, .align = Align::left});
  ui_coin(canvas, at(w / 2 - 140, 654), 11 * wk);
  // The same calls as in press_battle, so the reward on show is worked out like the one that is
  // fixed at the press. It rests on the player's side too: a hired wingman changes it through both
  // the cost and the win chance.
  const int reward = vs_calc_reward(vs_calc_total_cost(duel_battle_cost, wingmen_cost()), win_chance_pct);
  ui_text(canvas, counted("پاداش برد", reward), at(w / 2 - 120, 654),
          {.size = 24 * wk * 1.3, .color = win_green, .align = Align::left});
}

// The player's counterpart of draw_opponent, with the same offsets for avatar, name, jet and bars,
// but fed from the profile, the fleet and the battle records. It has no empty state, as the
// selected jet comes as a reference and not as an optional.
void DuelLobby::draw_player(Canvas& canvas) const {
  const double wk = layout.wk;
  const Rect panel = layout.player_panel;
  const auto at = [&](double x, double y) { return panel.top_left() + Vec2{x, y} * wk; };
  const double w = panel.width() / wk;
  ui_oct(canvas, panel, 22 * wk, Paint::vertical(player_accent.faded(0.16), rgb(0x0A0D12).faded(0.92)));
  ui_oct_line(canvas, panel, 22 * wk, 2, player_accent.faded(0.8));
  ui_text(canvas, player_team, {panel.left + 90 * wk, panel.top + 30 * wk},
          {.size = 22 * wk * 1.3, .color = player_accent});
  ui_text(canvas, std::to_string(my_wingmen_count()) + " بارکمکی",
          {panel.right - 90 * wk, panel.top + 30 * wk}, {.size = 22 * wk * 1.3, .color = player_accent});
  const Profile& profile = game.state<Profile>();
  canvas.sprite_in_disc(avatar_picture, at(84, 118), 48 * wk, {.frame = profile.profile_avatar});
  canvas.ring(at(84, 118), 50 * wk, 3 * wk, player_accent);
  // An empty name and "0" both count as unset and show "Pilot".
  const bool named = !profile.profile_name.empty() && profile.profile_name != "0";
  ui_text(canvas, named ? Label::single_line(profile.profile_name) : Label{"Pilot"}, at(158, 98),
          {.size = 28 * wk * 1.3, .color = white, .align = Align::left, .max_width = 300 * wk});
  const JetConfig& jet = game.state<Fleet>().jet_get_selected_config();
  ui_star(canvas, at(170, 142), 12 * wk, gold);
  // The jet's own power, with the fraction cut off: 149.9 shows 149. The total further down adds
  // half of each wingman's power.
  ui_text(canvas, static_cast<int>(vs_jet_power(const_cast<Game&>(game), jet.id)), at(190, 142),
          {.size = 24 * wk * 1.3, .color = gold, .align = Align::left});
  ui_text(canvas, counted("برد", game.state<BattleRecords>().battle_wins), at(w - 28, 142),
          {.size = 22 * wk * 1.3, .color = win_green, .align = Align::right});
  draw_panel_jet(canvas, panel, wk, jet, player_wingmen_title, player_accent);
  // The slots come from the layout, since on_step tests touches against the same rectangles; boxes
  // worked out here could drift from what can be tapped.
  draw_jet_card(canvas, layout.slot1, wingman_ids[0], slot_captions[0], true, false);
  draw_jet_card(canvas, layout.slot2, wingman_ids[1], slot_captions[1], true, false);
  draw_stat_bars(canvas, box_between(at(40, 516), at(w - 40, 596)),
                 game.state<Fleet>().jet_get_stats_display(jet), player_accent, wk);
  ui_star(canvas, at(w / 2 - 140, 636), 12 * wk, gold);
  ui_text(canvas, counted("قدرت کل", static_cast<int>(my_total_power())), at(w / 2 - 120, 636),
          {.size = 24 * wk * 1.3, .color = gold, .align = Align::left});
}

// Draws the VS badge at all times, but the win chance under it only once there is an opponent,
// because `win_chance_pct` otherwise holds its start value or that of an earlier opponent.
void DuelLobby::draw_middle(Canvas& canvas) const {
  const double wk = layout.wk;
  const Vec2 vs = layout.at(Vec2{960, 372});
  // Disc, ring and letters all take this factor, so the badge swells as one: its radius of 58
  // units moves between 55.7 and 60.3.
  const double pulse = 1 + 0.04 * std::sin(0.05 * age);
  // Two slanted bands that fade outwards. Their inner corners lie at most 50 units from the
  // centre, so the disc, drawn after them, hides the ends even at its smallest.
  canvas.polygon({vs + Vec2{-150, -30} * wk, vs + Vec2{-20, -30} * wk, vs + Vec2{-40, 30} * wk,
                  vs + Vec2{-150, 30} * wk},
                 Paint::horizontal(opponent_accent.faded(0), opponent_accent));
  canvas.polygon(
      {vs + Vec2{40, -30} * wk, vs + Vec2{150, -30} * wk, vs + Vec2{150, 30} * wk, vs + Vec2{20, 30} * wk},
      Paint::horizontal(player_accent, player_accent.faded(0)));
  canvas.disc(vs, 58 * wk * pulse, rgb(0x141A22));
  canvas.ring(vs, 58 * wk * pulse, 4 * wk, gold);
  canvas.text("VS", vs,
              {.size = 60 * wk * pulse,
               .color = gold,
               .align = Align::centre,
               .anchor = Anchor::middle,
               .bold = true});

  if (!game.state<DuelRecords>().vs_opponent) return;
  // 60 and up is high, 40 to 59 even, and below 40 low. The verdict's thresholds must match these,
  // or text and colour would contradict each other.
  const Color band = win_chance_pct >= 60 ? good : win_chance_pct >= 40 ? gold : bad;
  const Label& verdict = win_chance_pct >= 60   ? verdict_high
                         : win_chance_pct >= 40 ? verdict_even
                                                : verdict_low;
  ui_text(canvas, win_chance_title, layout.at(Vec2{960, 498}), {.size = 24 * wk * 1.3, .color = dim});
  const double grow = 1 + 0.06 * std::sin(0.09 * age);
  canvas.text(std::to_string(win_chance_pct) + "%", layout.at(Vec2{960, 550}),
              {.size = 42 * 1.7 * wk * grow,
               .color = band,
               .align = Align::centre,
               .anchor = Anchor::middle,
               .bold = true,
               .shadow = Vec2{0, 3} * wk});
  const Rect bar = Rect::around(layout.at(Vec2{960, 610}), Vec2{260, 16} * wk);
  // The opponent's share comes first: a chance of 70 puts the split at 30% of the 260 units,
  // leaving 78 for the opponent and 182 for the player.
  const double split = bar.left + bar.width() * (100 - win_chance_pct) / 100.0;
  canvas.rect({bar.left, bar.top, split, bar.bottom}, opponent_accent);
  canvas.rect({split, bar.top, bar.right, bar.bottom}, player_accent);
  canvas.line({split, bar.top - 4 * wk}, {split, bar.bottom + 4 * wk}, 3 * wk, white);
  ui_text(canvas, verdict, layout.at(Vec2{960, 658}), {.size = 26 * wk * 1.3, .color = band});
}

// Draws the tip, the battle button with its fuel cost, and the price in coins. A lack of fuel
// greys the button, while a lack of coins shows in the price's colour.
void DuelLobby::draw_bottom(Canvas& canvas) const {
  const double wk = layout.wk;
  const Rect tip = layout.tip_box;
  ui_oct(canvas, tip, 14 * wk, Paint::vertical(rgb(0x1C2430), rgb(0x10151C)));
  ui_oct_line(canvas, tip, 14 * wk, 2, steel);
  canvas.ring({tip.left + 36 * wk, tip.top + 34 * wk}, 16 * wk, 3 * wk, gold);
  canvas.text(
      "i", {tip.left + 36 * wk, tip.top + 34 * wk},
      {.size = 26 * wk, .color = gold, .align = Align::centre, .anchor = Anchor::middle, .bold = true});
  ui_text(canvas, tip_title, {tip.right - 24 * wk, tip.top + 32 * wk},
          {.size = 24 * wk * 1.3, .color = gold, .align = Align::right});
  ui_text(canvas, tip_text, {tip.centre().x, tip.top + 80 * wk},
          {.size = 20 * wk * 1.3, .color = dim, .max_width = tip.width() - 40 * wk});

  const AccountFuel& fuel = game.state<AccountFuel>();
  const bool short_of_fuel = fuel.fuel_known && fuel_predicted(const_cast<Game&>(game)) < fuel.fuel_cost;
  // Lit for a found opponent with no start awaited and fuel that is enough or unknown. Too few
  // coins don't dim it: the press then brings up the coin message from press_battle.
  const bool live = vs_search_state == SearchState::found && !short_of_fuel && !vs_start_pending;
  ui_btn(canvas, layout.battle_button, battle_label,
         {.colors = live ? gold_button : disabled_button,
          .text_size = 42 * wk * 1.3,
          .glow = live ? 0.3 + 0.3 * std::sin(0.09 * age) : 0});
  const Vec2 chip{layout.battle_button.right - 92 * wk, layout.battle_button.centre().y};
  // Dark on the lit gold button; on the greyed one, red tells that fuel is what is short.
  const Color chip_color = live ? rgb(0x322200) : short_of_fuel ? bad : dim;
  ui_symbol(canvas, Symbol::drop, chip - Vec2{30 * wk, 0}, 12 * wk, chip_color);
  ui_text(canvas, "-" + std::to_string(fuel.fuel_cost), chip + Vec2{10 * wk, 0},
          {.size = 24 * wk * 1.3, .color = chip_color, .shadow = 0});

  const Rect cost = layout.cost_box;
  ui_oct(canvas, cost, 14 * wk, Paint::vertical(rgb(0x1C2430), rgb(0x10151C)));
  ui_oct_line(canvas, cost, 14 * wk, 2, steel);
  ui_text(canvas, cost_title, {cost.centre().x, cost.top + 26 * wk}, {.size = 22 * wk * 1.3, .color = dim});
  const int hire = wingmen_cost();
  const int total = vs_calc_total_cost(duel_battle_cost, hire);
  // Sits 10 units higher when there is a hire, to make room for the line below that splits the
  // total into base cost and hire.
  const double total_y = cost.top + (hire > 0 ? 62 : 72) * wk;
  ui_coin(canvas, {cost.centre().x - 70 * wk, total_y}, 14 * wk);
  // The same comparison as in press_battle: coins that exactly match the total are enough.
  ui_text(canvas, total, {cost.centre().x + 10 * wk, total_y},
          {.size = 36 * wk * 1.3, .color = game.state<Wallet>().coin1 >= total ? gold : bad});
  if (hire > 0) {
    ui_text(canvas, "(" + std::to_string(duel_battle_cost) + " + " + std::to_string(hire) + " یار)",
            {cost.centre().x, cost.bottom - 18 * wk}, {.size = 20 * wk * 1.3, .color = dim});
  }
}

// Draws the picker over the darkened lobby. `vs_picker_open` must be 1 or 2, as one less is the
// index of both the title and the slot; draw_gui keeps to this by calling it only when the number
// isn't 0.
void DuelLobby::draw_picker(Canvas& canvas) const {
  const double wk = layout.wk;
  const Vec2 gui = game.screen.gui_size();
  canvas.rect({0, 0, gui.x, gui.y}, black.faded(0.74));
  const Rect panel = layout.picker_panel;
  ui_oct(canvas, panel, 24 * wk, Paint::vertical(rgb(0x1A2230), rgb(0x0A0E14)));
  ui_oct_line(canvas, panel, 24 * wk, 2, steel);
  ui_brackets(canvas, panel, 24 * wk, 40 * wk, 3, player_accent);
  ui_text(canvas, picker_titles[vs_picker_open - 1], {panel.centre().x, panel.top + layout.picker_header / 2},
          {.size = 30 * wk * 1.4, .color = gold});
  ui_close_btn(canvas, layout.picker_close);
  // Built by the function that select_in_picker also uses, so cell i on the screen is candidate i
  // under the finger. The list changes with the coins, so both build it afresh.
  const std::vector<int> candidates = wingman_candidates();
  const int chosen = wingman_ids[vs_picker_open - 1];
  // Cuts cells that are scrolled partly past the grid's edges, so they don't run over the title,
  // which is drawn before the clip starts.
  const auto clip =
      canvas.clipped({panel.left + 6 * wk, layout.picker_grid_top(), panel.right - 6 * wk,
                      layout.picker_grid_top() + layout.picker_visible() + 0.6 * layout.picker_pad});
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const Rect cell = layout.picker_cell(i, picker_scroll);
    // Cells wholly above the grid or past its lower end are skipped; those that cross an edge are
    // left to the clip.
    if (cell.bottom < layout.picker_grid_top() || cell.top > panel.bottom - layout.picker_pad) continue;
    const int id = candidates[static_cast<std::size_t>(i)];
    // An empty slot holds -1, the id of the first candidate, so the empty choice is the one
    // highlighted then.
    const bool current = id == chosen;
    if (current) ui_oct_glow(canvas, cell, 14 * wk, 14 * wk, gold.faded(0.5));
    ui_oct(canvas, cell, 14 * wk,
           current ? Paint::vertical(rgb(0x4A3A14), rgb(0x21190A))
                   : Paint::vertical(rgb(0x2A3442), rgb(0x151B24)));
    ui_oct_line(canvas, cell, 14 * wk, 2, current ? gold : steel);
    ui_brackets(canvas, cell, 14 * wk, 18 * wk, 2, current ? gold : player_accent);
    const JetConfig* jet = jet_find_config(id);
    // The empty choice has no config: it gets a cross and a caption, and `continue` keeps the code
    // below from reading a null jet.
    if (!jet) {
      canvas.ring({cell.centre().x, cell.top + 0.36 * cell.height()}, 30 * wk, 3 * wk, dim);
      ui_symbol(canvas, Symbol::cross, {cell.centre().x, cell.top + 0.36 * cell.height()}, 14 * wk, dim);
      ui_text(canvas, picker_none, {cell.centre().x, cell.top + 0.7 * cell.height()},
              {.size = 24 * wk * 1.3, .color = white});
      continue;
    }
    // Both sides are taken from the cell's width, so the picture stays twice as wide as it is
    // high: a cell 200 wide gives 144 by 72.
    canvas.sprite_stretched(jet->preview_sprite,
                            Rect::around({cell.centre().x, cell.top + 0.36 * cell.height()},
                                         {0.72 * cell.width(), 0.36 * cell.width()}));
    ui_text(canvas, Label{std::string{jet->name_fa}}, {cell.centre().x, cell.top + 0.7 * cell.height()},
            {.size = 22 * wk * 1.3, .color = white, .max_width = 0.9 * cell.width()});
    ui_coin(canvas, {cell.centre().x - 30 * wk, cell.top + 0.88 * cell.height()}, 10 * wk);
    // Shown for owned jets as well, since wingmen_cost charges by price without asking who owns
    // the jet.
    ui_text(canvas, vs_calc_wingman_cost(jet->price),
            {cell.centre().x + 10 * wk, cell.top + 0.88 * cell.height()},
            {.size = 22 * wk * 1.3, .color = gold});
  }
  // The hint appears only when there is something to scroll to, by the same limit that
  // handle_picker clamps the drag to.
  if (layout.picker_max_scroll(static_cast<int>(candidates.size())) > 0) {
    ui_fade_v(canvas, {panel.left, panel.bottom - 72 * wk, panel.right, panel.bottom}, black, 0, 0.8);
    ui_text(canvas, picker_hint, {panel.centre().x, panel.bottom - 24 * wk},
            {.size = 20 * wk * 1.3, .color = dim});
  }
}

}  // namespace parvaz
