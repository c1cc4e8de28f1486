/*
 * Books the reward of a kill in three places: the battle's score, the purse and the tally of
 * kills. The two ways of paying differ in where the coins are tallied, in the kill's own row or in
 * the common `coin_give`, so no coin is listed twice.
 */
#include "battle/kills.hpp"

#include "battle/battle_state.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {

void enemy_reward(Game& game, const KillReward& reward) {
  BattleState& battle = battle_state(game);
  // Leaves before anything is booked, so a withheld kill is missing from the score and the tally
  // too.
  if (battle.hack_danger) return;
  battle.score_anime += reward.score;
  coin_battle_add(game, reward.coins);
  game.state<Wallet>().coin2 += reward.coin2;
  if (!reward.counter) return;
  KillLog::Row& row = game.state<KillLog>()[*reward.counter];
  ++row.kills;
  row.coins += reward.coins;
}

void pay_own_coins(Game& game, int coins) {
  game.state<KillLog>().coin_give += coins;
  coin_battle_add(game, coins);
}

void pay_own_reward(Game& game, const KillReward& reward) {
  battle_state(game).score_anime += reward.score;
  if (reward.counter) ++game.state<KillLog>()[*reward.counter].kills;
  pay_own_coins(game, reward.coins);
}

// Clears the rows alone; `coin_give` keeps its sum.
void enemy_kills_reset(Game& game) {
  game.state<KillLog>().rows = {};
}

}  // namespace parvaz
