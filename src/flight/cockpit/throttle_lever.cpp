/*
 * Keeps the lever's position, its handle's height and the one finger that may hold it. After
 * `grab`, each call of `drag` reads that finger, moves the handle and passes the position on: to
 * `speed_p` through the cruise table, and to `speed_p_h` as it stands.
 */
#include "flight/cockpit/throttle_lever.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {
namespace {

constexpr std::string_view used_marker_file = "hil_tot2.dat";

// Cruise speeds in px a frame: a row for each jet, the last one for all the later jets.
constexpr int ctl_p_rows[][10] = {
    {8, 8, 8, 8, 9, 9, 10, 10, 10, 10},       {9, 9, 9, 9, 10, 12, 13, 13, 14, 14},
    {9, 9, 9, 9, 10, 11, 12, 13, 13, 14},     {10, 10, 10, 10, 10, 11, 11, 12, 13, 14},
    {11, 11, 11, 11, 11, 12, 12, 13, 13, 14}, {12, 12, 13, 13, 13, 14, 14, 14, 15, 15},
    {13, 13, 13, 13, 14, 14, 15, 15, 15, 16}, {14, 14, 14, 15, 15, 15, 16, 16, 16, 17},
    {15, 15, 15, 16, 16, 16, 17, 17, 18, 18}, {16, 16, 17, 17, 18, 18, 19, 19, 20, 20},
};
// The column of each lever position.
constexpr int ctl_map_p[lever_top_position + 1] = {0, 0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 7, 7, 8, 8, 9, 9};

}  // namespace

ThrottleLever::ThrottleLever(Game& owner, std::size_t jet_column)
    : game(owner), column(jet_column), ever_used(game.saves.exists(used_marker_file)) {
  // A mission that has already set the helicopter's lever keeps it, and the handle shows it.
  BattleState& battle = battle_state(game);
  if (battle.hilecopter_truee && battle.speed_p_h > 0) {
    follow_helicopter();
  } else {
    battle.speed_p_h = 0;
  }
}

void ThrottleLever::follow_helicopter() {
  const BattleState& battle = battle_state(game);
  // A finger on the lever takes precedence, so the handle is never pulled from under it.
  if (finger || !battle.hilecopter_truee || battle.speed_p_h <= 0) return;
  lev_pp = std::clamp(static_cast<int>(std::lround(battle.speed_p_h)), 0, lever_top_position);
  lev_y = LeverPlace::y_of(lev_pp);
}

void ThrottleLever::grab(std::size_t touch) {
  if (!finger) finger = touch;
}

void ThrottleLever::drag() {
  if (!finger) return;
  const Touch& touch = game.input.touches()[*finger];
  if (!touch.held) return let_go();

  // Clamping first keeps the handle on the track when the finger slides past either end.
  lev_y = std::clamp(touch.position.y, LeverPlace::lev_top, LeverPlace::lev_bot);
  const int position = LeverPlace::position_at(lev_y);
  // The cruise speed is written only when the position changes, so holding the lever still does
  // not overwrite `speed_p`.
  if (std::exchange(lev_pp, position) != position) apply_speed();
  battle_state(game).speed_p_h = lev_pp;
  if (!std::exchange(ever_used, true)) game.saves.write(used_marker_file, {});
}

void ThrottleLever::apply_speed() const {
  // Columns past the table use its last row. Column 12 at position 6 reads row 9, column 3: a
  // speed of 17.
  game.state<Loadout>().speed_p = ctl_p_rows[std::min(column, std::size(ctl_p_rows) - 1)][ctl_map_p[lev_pp]];
}

}  // namespace parvaz
