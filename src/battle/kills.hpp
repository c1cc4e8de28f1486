// What kills are worth, and the tally that the end screens show.
#pragma once

#include <array>
#include <optional>

namespace parvaz {

class Game;

// In the order in which the end screens list them.
enum class KillCounter {
  a_tank_des,
  a_car_des,
  a_truck_des,
  a_air_des,
  a_us_missle_des,  // missile launchers
  a_human_des,
  a_shipe_des,
  a_helecop_des,
};
inline constexpr std::size_t kill_counter_count = 8;

struct KillReward {
  int score = 0;
  std::optional<KillCounter> counter;
  int coins = 0;
  int coin2 = 0;
};

// Shared state: the kills of this battle.
struct KillLog {
  struct Row {
    int kills = 0;
    int coins = 0;  // paid through `enemy_reward`; a unit that pays by itself only counts
  };

  Row& operator[](KillCounter counter) { return rows[static_cast<std::size_t>(counter)]; }

  std::array<Row, kill_counter_count> rows{};
  int coin_give = 0;  // coins of the units that pay by themselves
};

// Pays for a kill, into the battle purse, unless rewards are withheld.
void enemy_reward(Game& game, const KillReward& reward);

// For a unit that pays by itself: the coins go into the purse and `coin_give`, even while rewards are
// withheld.
void pay_own_coins(Game& game, int coins);
// For a unit that pays its whole reward by itself, but for `coin2`: the score, the kill and the coins as
// `pay_own_coins` pays them, even while rewards are withheld.
void pay_own_reward(Game& game, const KillReward& reward);

void enemy_kills_reset(Game& game);

}  // namespace parvaz
