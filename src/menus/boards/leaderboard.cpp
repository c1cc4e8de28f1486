/*
 * Lays out the leaderboard screen, asks the server for its lists and keeps the state that the
 * drawing reads. A ranking answer fills the list and the player's own row; a weekly status may
 * lead to a second request for the weekly rows. Opening another tab clears both lists and replaces
 * the requests before it asks anew. The step handles the back button, taps on tabs, scrolling and
 * the fading of the tab pulses.
 */
#include "menus/boards/leaderboard.hpp"

#include <fmt/core.h>

#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/ui/back_button.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "online/api_client.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr double panel_top_gap = 25;
constexpr double bottom_reserve = 150;  // a strip and a margin below the panels
constexpr double side_width = 260;
constexpr double tabs_width = 330;
constexpr double margin = 40;
constexpr double panel_gap = 20;
constexpr double tab_height = 150;
constexpr double pulse_decay = 0.22;
constexpr double gui_height = 1080;

struct TabRow {
  BoardTab tab;
  const char* type;
  const char* score_field;
};

// Kept in the order of BoardTab, because row_of uses the tab's number as the index.
constexpr TabRow tab_rows[]{
    {BoardTab::score, "Score", "Score"},
    {BoardTab::defense, "DefenseMedal", "DefenseMedal"},
    {BoardTab::courage, "CourageMedal", "CourageMedal"},
    {BoardTab::air_battle, "AirBattle", "Score"},
    {BoardTab::weekly, "Weekly", "Score"},
};

const TabRow& row_of(BoardTab tab) {
  return tab_rows[static_cast<int>(tab)];
}

int frames_of(Game& game, SpriteName sprite) {
  const Sprite* found = game.sprites.find(sprite);
  // A sprite that isn't found counts as one frame, so the numbers read for it are all clamped to
  // frame 0.
  return found ? found->frame_count : 1;
}

}  // namespace

LeaderboardLayout::LeaderboardLayout(double gui_width) {
  header = {300, 24, gui_width - margin, 24 + 118};
  const double top = header.bottom + panel_top_gap;
  const double bottom = gui_height - bottom_reserve;
  side_panel = {margin, top, margin + side_width, bottom};
  const Rect tab_column{gui_width - margin - tabs_width, top, gui_width - margin, bottom};
  list_panel = {side_panel.right + panel_gap, top, tab_column.left - panel_gap, bottom};
  headings = {list_panel.left + 14, list_panel.top + 10, list_panel.right - 14,
              list_panel.top + 10 + heading_height};
  list_area = {list_panel.left + 8, headings.bottom, list_panel.right - 8, list_panel.bottom - 10};

  double height = tab_height;
  // The column runs from 167 to 930, so it is 763 high. Five tabs of 150 with four gaps of 20 need
  // 830, so the height becomes floor((763 - 80) / 5) = 136; the 80 is the four gaps.
  if (tab_count * tab_height + (tab_count - 1) * panel_gap > bottom - top) {
    height = std::floor((bottom - top - 80) / tab_count);
  }
  for (int index = 0; index < tab_count; ++index) {
    const double tab_top = top + index * (height + panel_gap);
    tabs[static_cast<std::size_t>(index)] = {tab_column.left, tab_top, tab_column.right, tab_top + height};
  }
}

Leaderboard::Leaderboard(const Spawn& spawn)
    : Instance(spawn),
      places(game.screen.gui_size().x),
      frames{frames_of(game, "small_avatar"_sprite), frames_of(game, rank_badge_sprite)} {
  if (game.device.online()) {
    ask_ranking();
    // Asked at once although another tab is open, since the weekly tab shows its countdown
    // whichever tab is current.
    ask_weekly_status();
  }
}

std::string Leaderboard::countdown() const {
  if (!status || status->phase == WeeklyPhase::none) return weekly_countdown_text(0);
  // Just the time passed since the answer is taken from the game's clock, so the two clocks
  // needn't agree: a server time of 1000 read 2500 ms later gives 1002.5.
  const double now =
      status->server_time + static_cast<double>(game.clock.milliseconds() - status_arrived_ms) / 1000;
  const double target = status->phase == WeeklyPhase::active ? status->end_at : status->start_at;
  return weekly_countdown_text(target - now);
}

void Leaderboard::open_tab(BoardTab tab) {
  tab_pulse[static_cast<std::size_t>(tab)] = 1;
  // A tap on the open tab pulses but neither reloads nor scrolls back.
  if (tab == current) return;
  current = tab;
  // `status` is kept, so the countdown runs on while a new status is awaited.
  rows.reset();
  weekly_rows.reset();
  scroller.reset();
  // An answer to the tab that was left would fill the wrong list.
  ranking_request = {};
  status_request = {};
  weekly_request = {};
  if (!game.device.online()) return;
  if (tab == BoardTab::weekly) {
    ask_weekly_status();
  } else {
    ask_ranking();
  }
}

void Leaderboard::ask_ranking() {
  ranking_request = SendApiRequest(game, "ranking", {{"type", row_of(current).type}},
                                   [this](const ApiAnswer& answer) { on_ranking(answer); });
}

void Leaderboard::ask_weekly_status() {
  status_request = SendApiRequest(game, "weekly_status", {},
                                  [this](const ApiAnswer& answer) { on_weekly_status(answer); });
}

void Leaderboard::on_ranking(const ApiAnswer& answer) {
  if (!answer.arrived) return;
  auto got = read_board_rows(answer.body, row_of(current).score_field, frames);
  log_info("[leaderboard] type={} -> rows={}", row_of(current).type,
           got ? static_cast<int>(got->size()) : -1);
  if (!got) {
    log_info("[leaderboard] no rows: {}", answer.outcome());
    rows.reset();
    return;
  }
  // read_board_rows never hands back an empty list, so there is a last row. If it was the only
  // one, `rows` ends up empty but set.
  own_row = got->back();
  // Without a rank of its own the row was given its position, such as 101 after 100 listed
  // players, which is no standing.
  if (!own_row.rank_given) own_row.rank = 0;  // unranked
  got->pop_back();
  rows = std::move(got);
}

void Leaderboard::on_weekly_status(const ApiAnswer& answer) {
  if (!answer.arrived) return;
  const auto got = read_weekly_status(answer.body);
  if (!got) return;
  // A challenge known before keeps its id and times; the phase alone makes countdown() show zero.
  if (got->phase == WeeklyPhase::none && status) {
    status->phase = WeeklyPhase::none;
    status->named = got->named;
    status->rewards.reset();
    return;
  }
  status = got;
  // Belongs with the assignment of `status`: countdown() adds the time since this moment to its
  // server time.
  status_arrived_ms = game.clock.milliseconds();
  // The rows need the challenge id, so they can be asked for only now. On another tab the status
  // just feeds the countdown.
  if (status->phase == WeeklyPhase::active && current == BoardTab::weekly && game.device.online()) {
    weekly_request =
        SendApiRequest(game, "weekly_leaderboard", {{"challenge_id", std::to_string(status->challenge_id)}},
                       [this](const ApiAnswer& reply) { on_weekly_rows(reply); });
  }
}

void Leaderboard::on_weekly_rows(const ApiAnswer& answer) {
  if (!answer.arrived) return;
  weekly_rows = read_board_rows(answer.body, "Score", frames, true);
}

bool Leaderboard::counts_down() const {
  return status && status->named != "none";
}

int Leaderboard::listed_count() const {
  const auto& shown = listed();
  return shown ? static_cast<int>(shown->size()) : 0;
}

bool Leaderboard::is_own(const BoardRow& row) const {
  if (!is_player_name(row.raw_name)) return false;
  const Profile& profile = game.state<Profile>();
  // Either name is enough, as the profile and the server's own row may differ.
  return row.raw_name == profile.profile_name || row.raw_name == own_row.raw_name;
}

void Leaderboard::on_step() {
  ++age;
  // Ends the step here, so that the same touch doesn't also open a tab.
  if (back_button_check(game, Room::room4)) return;
  const Touch& touch = game.input.touch();
  if (touch.pressed) {
    for (int index = 0; index < LeaderboardLayout::tab_count; ++index) {
      if (places.tabs[static_cast<std::size_t>(index)].contains(touch.position))
        open_tab(static_cast<BoardTab>(index));
    }
  }
  // Ten rows make 10 * 76 + 15 + 20 = 795, more than the list area's height of 683, so they
  // scroll.
  scroller.step(game.input, places.list_area,
                listed_count() * LeaderboardLayout::row_step + LeaderboardLayout::first_row_gap + 20);
  for (double& pulse : tab_pulse) {
    // A pulse loses 22 % a step: 1, 0.78, 0.61. After 19 steps it is under 0.01 and is set to 0,
    // which ends the flash in draw_tabs.
    pulse -= pulse * pulse_decay;
    if (pulse < 0.01) pulse = 0;
  }
}

}  // namespace parvaz
