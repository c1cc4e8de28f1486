/*
 * Runs the duel lobby: each step follows an awaited start and a running search, refreshes the win
 * chance, and then handles the touch. A search waits out a timer, asks the server, and stores the
 * result as `vs_opponent` in DuelRecords, which the drawing and the battle start read. Pressing
 * battle only checks the terms and asks for the fuel. A later step sees the answer, and
 * begin_battle then charges the coins, writes the terms and wingmen to the records and changes the
 * room. An open picker takes over the touches until it closes.
 */
#include "duel/lobby/duel_lobby.hpp"

#include <algorithm>

#include "core/fleet.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/wallet.hpp"
#include "duel/matchmaking.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "online/battle_records.hpp"
#include "online/coin_ledger.hpp"
#include "online/fuel.hpp"

namespace parvaz {
namespace {

constexpr int notice_frames = 150;
constexpr int start_wait_limit = 720;  // frames
constexpr double tap_slop = 12;        // GUI units

const Label fuel_short{"بنزین کافی نیست"};
const Label server_failed{"اتصال به سرور برقرار نشد، دوباره تلاش کن"};
const Label slot_labels[]{Label{"یار کمکی ۱"}, Label{"یار کمکی ۲"}};

}  // namespace

// Clears the opponent of an earlier duel, so that the records agree with a search state that
// starts at idle.
DuelLobby::DuelLobby(const Spawn& spawn) : Instance(spawn), layout(game.screen.gui_size()) {
  fuel_init(game);
  fuel_refresh(game);
  base_fetch_own(game);
  DuelRecords& records = game.state<DuelRecords>();
  records.vs_opponent.reset();
}

// Owned jets are listed whatever their price, others only up to the coins in hand: with 500 coins
// a price of 500 is in and 501 is out.
std::vector<int> DuelLobby::wingman_candidates() const {
  std::vector<int> candidates{-1};
  const Fleet& fleet = game.state<Fleet>();
  const int coins = game.state<Wallet>().coin1;
  for (const JetConfig& jet : jet_get_catalog()) {
    if (fleet.jet_is_owned(jet) || jet.price <= coins) candidates.push_back(jet.id);
  }
  return candidates;
}

// The own jet counts in full and each wingman at half: 100 with wingmen of 60 and 40 gives 150.
// The empty choice has no config and adds nothing.
double DuelLobby::my_total_power() const {
  double power = vs_jet_power(game, game.state<Fleet>().jet_get_selected_config().id);
  for (const int id : wingman_ids) {
    if (jet_find_config(id)) power += 0.5 * vs_jet_power(game, id);
  }
  return power;
}

int DuelLobby::my_wingmen_count() const {
  return static_cast<int>(
      std::ranges::count_if(wingman_ids, [](int id) { return jet_find_config(id) != nullptr; }));
}

int DuelLobby::wingmen_cost() const {
  int cost = 0;
  for (const int id : wingman_ids) {
    if (const JetConfig* jet = jet_find_config(id)) cost += vs_calc_wingman_cost(jet->price);
  }
  return cost;
}

// Called after follow_search, so a new opponent gets its chance in the step it appears. Without an
// opponent the last value stays.
void DuelLobby::refresh_values() {
  const std::optional<Opponent>& opponent = game.state<DuelRecords>().vs_opponent;
  if (!opponent) return;
  win_chance_pct = vs_calc_win_chance(my_total_power(), opponent->total_power, my_wingmen_count(),
                                      static_cast<int>(opponent->wingmen.size()));
}

void DuelLobby::notify(const Label& text) {
  vs_notice_text = text;
  vs_notice_timer = notice_frames;
}

// At most one message stands at a time, however often the button is pressed.
void DuelLobby::no_coins() {
  if (!world.exists(Kind::masage_coin)) world.spawn(Kind::masage_coin);
}

void DuelLobby::on_step() {
  ++age;
  if (back_button_check(game, Room::room_network)) return;
  fuel_tick(game);
  if (vs_notice_timer > 0) --vs_notice_timer;
  follow_start();
  follow_search();
  refresh_values();
  // An open picker takes the touches, so none reaches the buttons under it.
  if (vs_picker_open) return handle_picker();

  const Touch& touch = game.input.touch();
  if (!touch.pressed) return;
  if (layout.search_hit().contains(touch.position)) return press_search();
  // The cost was fixed when the start was pressed; a slot changed now would send off a wingman
  // that it doesn't cover.
  if (!vs_start_pending) {
    for (int slot = 0; slot < 2; ++slot) {
      if ((slot == 0 ? layout.slot1 : layout.slot2).contains(touch.position)) {
        play_click_sfx(game);
        vs_picker_open = slot + 1;
        picker_scroll = 0;
        return;
      }
    }
  }
  if (layout.battle_hit().contains(touch.position)) press_battle();
}

// Polls the awaited fuel answer. It is read before the time limit is checked, so an answer in the
// last frame still counts.
void DuelLobby::follow_start() {
  if (!vs_start_pending) return;
  ++vs_start_wait;
  const FuelStatus status = fuel_init(game).battle_start.status;
  if (status != FuelStatus::pending) {
    vs_start_pending = false;
    log_info("[DBG-START] battle_start answered");
    if (status == FuelStatus::success) return begin_battle(vs_start_cost, vs_start_reward);
    return notify(status == FuelStatus::no_fuel ? fuel_short : server_failed);
  }
  if (vs_start_wait > start_wait_limit) {
    vs_start_pending = false;
    log_info("[DBG-START] battle_start timed out");
    notify(server_failed);
  }
}

// Works in two phases: the timer runs down first, then one request goes out and is polled. The
// timer stays at or below zero from then on, so each later step gets through to the poll.
void DuelLobby::follow_search() {
  if (vs_search_state != SearchState::searching) return;
  if (--search_timer > 0) return;
  BattleRecords& records = game.state<BattleRecords>();
  if (!vs_find_requested) {
    vs_find_requested = true;
    search_timer = 0;
    battle_find_opponent(game);
  }
  if (records.battle_find.pending()) return;
  vs_find_requested = false;
  // A local opponent is made first and the server's data is laid over it, so a failed request
  // still gives one to show; press_battle refuses it if its `server_id` isn't positive.
  Opponent opponent = vs_generate_opponent(random, game.state<Fleet>().jet_get_selected_config().id);
  if (records.battle_find.status == RequestStatus::success && records.battle_opponent) {
    vs_apply_server_opponent(opponent, *records.battle_opponent);
  }
  game.state<DuelRecords>().vs_opponent = std::move(opponent);
  vs_search_state = SearchState::found;
}

void DuelLobby::press_search() {
  // A start that is awaited keeps its opponent: searching now would leave it without one.
  if (vs_start_pending) return;
  play_click_sfx(game);
  if (vs_search_state == SearchState::searching) {
    vs_search_state = SearchState::idle;
    vs_find_requested = false;
    game.state<BattleRecords>().battle_find.abandon();
    return;
  }
  // Priced by the number of searches, this one included. A cancelled search keeps its place in the
  // count.
  const int cost = vs_get_search_cost(search_count + 1);
  // Paid before any state changes, so a refusal leaves the present opponent in place.
  if (cost > 0 && !coin_spend(game, cost, "vs_search_opponent")) return no_coins();
  ++search_count;
  vs_search_state = SearchState::searching;
  search_timer = random.whole(90, 240);
  game.state<DuelRecords>().vs_opponent.reset();
}

void DuelLobby::press_battle() {
  const std::optional<Opponent>& opponent = game.state<DuelRecords>().vs_opponent;
  if (vs_search_state != SearchState::found || vs_start_pending || !opponent) return;
  play_click_sfx(game);
  const int total = vs_calc_total_cost(duel_battle_cost, wingmen_cost());
  const int reward = vs_calc_reward(total, win_chance_pct);
  const AccountFuel& fuel = fuel_init(game);
  log_info("[DBG-START] battle pressed: coins={} cost={} fuel_known={} fuel={} fuel_cost={} server_id={}",
           game.state<Wallet>().coin1, total, fuel.fuel_known, fuel_predicted(game), fuel.fuel_cost,
           opponent->server_id);
  // Coins are only compared here; begin_battle charges them once the fuel is granted. Unknown fuel
  // passes, since the server's answer decides.
  if (game.state<Wallet>().coin1 < total) return no_coins();
  if (fuel.fuel_known && fuel_predicted(game) < fuel.fuel_cost) return notify(fuel_short);
  if (opponent->server_id <= 0) return notify(server_failed);
  vs_start_pending = true;
  vs_start_wait = 0;
  // Cost and reward are fixed now, as the win chance is worked out anew while the answer is
  // awaited.
  vs_start_cost = total;
  vs_start_reward = reward;
  fuel_battle_start(game, opponent->server_id);
}

void DuelLobby::begin_battle(int cost, int reward) {
  DuelRecords& records = game.state<DuelRecords>();
  if (!records.vs_opponent) return;
  if (!coin_spend(game, cost, "vs_start_battle")) return no_coins();
  log_info("[DBG-START] charged {} coins", cost);
  records.vs_opponent->reward_coins = reward;
  records.vs_opponent->paid_cost = cost;
  records.vs_opponent->reward_paid = false;
  std::optional<PlayerWingman>* slots[]{&records.vs_wingman_1, &records.vs_wingman_2};
  // An empty slot writes nullopt, which clears a wingman left from an earlier duel.
  for (int slot = 0; slot < 2; ++slot) {
    const int id = wingman_ids[slot];
    *slots[slot] =
        id < 0 ? std::nullopt : std::optional{PlayerWingman{.name = slot_labels[slot], .aircraft_id = id}};
  }
  world.go_to(Room::level1_room_online);
}

void DuelLobby::handle_picker() {
  const Touch& touch = game.input.touch();
  const std::vector<int> candidates = wingman_candidates();
  const double max_scroll = layout.picker_max_scroll(static_cast<int>(candidates.size()));
  if (touch.pressed) {
    if (layout.picker_close.grown(12).contains(touch.position) ||
        !layout.picker_panel.contains(touch.position)) {
      play_click_sfx(game);
      vs_picker_open = 0;
      return;
    }
    // Only a press in the grid starts a drag. The touch that opened the picker started none, so
    // its release picks nothing.
    if (touch.position.y > layout.picker_grid_top()) {
      picker_dragging = true;
      drag_start_y = touch.position.y;
      drag_start_scroll = picker_scroll;
    }
  }
  if (picker_dragging && touch.held) {
    // The content follows the finger: pressed at 500 with scroll 40, a move to 450 gives 90, held
    // between 0 and the limit.
    picker_scroll = std::clamp(drag_start_scroll + (drag_start_y - touch.position.y), 0.0, max_scroll);
  }
  if (touch.released) {
    if (picker_dragging && std::abs(touch.position.y - drag_start_y) < tap_slop)
      select_in_picker(touch.position);
    picker_dragging = false;
  }
}

void DuelLobby::select_in_picker(Vec2 point) {
  const std::vector<int> candidates = wingman_candidates();
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const Rect cell = layout.picker_cell(i, picker_scroll);
    if (cell.bottom < layout.picker_grid_top() || cell.top > layout.picker_panel.bottom) continue;
    if (!cell.contains(point)) continue;
    play_click_sfx(game);
    // The slot number less one is the index, so this must come before the picker closes and the
    // number turns 0.
    wingman_ids[vs_picker_open - 1] = candidates[static_cast<std::size_t>(i)];
    vs_picker_open = 0;
    return;
  }
}

void register_duel_lobby(Registry& registry) {
  registry.add<DuelLobby>(Kind::obj_vs_lobby);
}

}  // namespace parvaz
