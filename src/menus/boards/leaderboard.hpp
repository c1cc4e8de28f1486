#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/ui/scroller.hpp"
#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "menus/boards/board_rows.hpp"

namespace parvaz {

struct ApiAnswer;

// Where everything of the leaderboard stands, for a GUI of that width.
struct LeaderboardLayout {
  static constexpr int tab_count = 5;
  static constexpr double row_height = 70;
  static constexpr double row_step = 76;
  static constexpr double heading_height = 60;
  static constexpr double first_row_gap = 15;

  Rect header, side_panel, list_panel, headings, list_area;
  std::array<Rect, tab_count> tabs;

  explicit LeaderboardLayout(double gui_width);
};

enum class BoardTab { score, defense, courage, air_battle, weekly };

// `obj_leaderboard`: the whole screen of `scor_oline1`. Four rankings and the weekly challenge, each on a
// tab; the player's own standing in the side panel.
class Leaderboard final : public Instance {
 public:
  explicit Leaderboard(const Spawn& spawn);

  BoardTab tab() const { return current; }
  const std::optional<std::vector<BoardRow>>& listed() const {
    return current == BoardTab::weekly ? weekly_rows : rows;
  }
  const std::optional<WeeklyStatus>& weekly() const { return status; }
  // Whether the weekly tab shows a countdown: after any status but "none".
  bool counts_down() const;
  const BoardRow& own() const { return own_row; }
  const LeaderboardLayout& layout() const { return places; }
  // The countdown's text as it stands now; the day word is shaped when drawn.
  std::string countdown() const;
  double scroll_offset() const { return scroller.offset(); }

  void open_tab(BoardTab tab);
  // A row of the player: by name, and only by a name that is one.
  bool is_own(const BoardRow& row) const;

 private:
  void on_step() override;
  void ask_ranking();
  void ask_weekly_status();
  void on_ranking(const ApiAnswer& answer);
  void on_weekly_status(const ApiAnswer& answer);
  void on_weekly_rows(const ApiAnswer& answer);
  int listed_count() const;

  // In leaderboard_drawing.cpp.
  void draw_gui(Canvas& canvas) const override;
  void draw_side_panel(Canvas& canvas) const;
  void draw_list(Canvas& canvas) const;
  void draw_row(Canvas& canvas, const BoardRow& row, const Rect& box) const;
  void draw_tabs(Canvas& canvas) const;

  LeaderboardLayout places;
  BoardTab current = BoardTab::score;
  std::optional<std::vector<BoardRow>> rows;  // of a ranking tab, the own row taken off
  BoardRow own_row;
  std::optional<WeeklyStatus> status;
  std::int64_t status_arrived_ms = 0;
  std::optional<std::vector<BoardRow>> weekly_rows;
  HttpRequest ranking_request, status_request, weekly_request;
  // The list follows the finger's last movement unchecked, coasts long and eases in slowly; the wheel flings.
  Scroller scroller{{.max_fling = 1e9, .friction = 0.94, .follow = 0.18, .wheel_flings = true}};
  std::array<double, LeaderboardLayout::tab_count> tab_pulse{};
  RowFrames frames;
  int age = 0;
};

}  // namespace parvaz
