#pragma once

#include <vector>

#include "core/text/label.hpp"
#include "duel/lobby/lobby_layout.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class Registry;
struct JetConfig;

enum class SearchState { idle, searching, found };

// `obj_vs_lobby`, in `online_jet_room`: the player searches an opponent, hires up to two wingmen, sees both
// teams, the win chance, the cost and the reward, and starts the duel. The server takes the fuel first, then
// this device the coins. While that start is awaited, searches are refused and the slots stay as they are.
class DuelLobby final : public Instance {
 public:
  explicit DuelLobby(const Spawn& spawn);

  SearchState vs_search_state = SearchState::idle;
  int search_count = 0;
  int wingman_ids[2]{-1, -1};
  bool vs_start_pending = false;
  int vs_picker_open = 0;  // the slot it picks for, or 0
  int win_chance_pct = 50;
  const LobbyLayout layout;

  // The jets that a slot may take, the empty choice (-1) first.
  std::vector<int> wingman_candidates() const;
  double my_total_power() const;
  int my_wingmen_count() const;
  int wingmen_cost() const;

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  void follow_start();
  void follow_search();
  void press_search();
  void press_battle();
  void begin_battle(int cost, int reward);
  void handle_picker();
  void select_in_picker(Vec2 point);
  void notify(const Label& text);
  void no_coins();
  void refresh_values();

  // Drawing, in lobby_drawing.cpp.
  void draw_header(Canvas& canvas) const;
  void draw_fuel_box(Canvas& canvas) const;
  void draw_opponent(Canvas& canvas) const;
  void draw_player(Canvas& canvas) const;
  void draw_middle(Canvas& canvas) const;
  void draw_bottom(Canvas& canvas) const;
  void draw_picker(Canvas& canvas) const;
  void draw_jet_card(Canvas& canvas, const Rect& box, int jet_id, const Label& caption, bool selectable,
                     bool opponent_side) const;

  int search_timer = 0;
  bool vs_find_requested = false;
  int vs_start_wait = 0;
  int vs_start_cost = 0;
  int vs_start_reward = 0;
  Label vs_notice_text;
  int vs_notice_timer = 0;
  double picker_scroll = 0;
  bool picker_dragging = false;
  double drag_start_y = 0;
  double drag_start_scroll = 0;
  int age = 0;
};

void register_duel_lobby(Registry& registry);

}  // namespace parvaz
