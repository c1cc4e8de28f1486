#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "battle/battle_mode.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

struct BattleState;

// `creat_anime`: runs an endless battle. Ground units enter from both edges of the room, more and harder ones
// as the progress clock runs; the clock runs only while an enemy lives, and faster while the jet flies low.
// Too many enemies alive at once arm a countdown that costs the jet once it runs out. The best score grows
// with the battle's and is written whenever the battle, its room or the game ends.
class EndlessController final : public Instance {
 public:
  static constexpr int full_countdown = 20;  // checks, of 50 frames each

  explicit EndlessController(const Spawn& spawn);

  // The progress clock, `timer`: from 1 up, never down.
  int progress() const { return timer; }
  bool countdown_armed() const { return anim_draw; }
  int countdown() const { return time_over; }
  // Where units enter: the west and the east point.
  std::pair<Vec2, Vec2> entry_points() const { return {west_gate, east_gate}; }

  // After a continue the clock moves again soon, and the countdown starts afresh.
  void restart_after_continue();
  // The enemy's fire is paced as one: a shot of each class at most once per cooldown, and only so many
  // rockets or shells in the air. Only a shot that is allowed is counted.
  bool fire_ok(ShotClass shot, Vec2 from);
  // Writes the best score once it has grown beyond what it was when the battle began.
  void keep_best_score();

 private:
  void on_step() override;
  void on_room_end() override { keep_best_score(); }
  void on_game_end() override { keep_best_score(); }

  void spawn_ground_unit();
  void tick_clock();
  void check_overflow();
  void refresh_best_score();

  BattleState& battle;
  bool idle = false;
  Vec2 west_gate;  // `locx1`, `locy`: where units enter
  Vec2 east_gate;  // `locx2`, `locy`
  int timer = 1;
  bool anim_draw = false;  // the countdown is armed
  int level_a = 0;         // the overflow level that armed it last
  int time_over = full_countdown;
  int aa = 0;                               // the best score when the battle began
  std::array<std::int64_t, 3> last_shot{};  // `endless_last`: milliseconds, by `ShotClass`

  Timer spawner{*this, [this] { spawn_ground_unit(); }};
  Timer clock{*this, [this] { tick_clock(); }};
  Timer best_score{*this, [this] { refresh_best_score(); }};
  Timer overflow{*this, [this] { check_overflow(); }};
};

}  // namespace parvaz
