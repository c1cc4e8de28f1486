/*
 * Generates duel opponents, works out powers, odds and prices, and moves the coins of a duel. The
 * generating and pricing functions work from their arguments alone, while the functions that take
 * a Game read or replace the opponent kept in DuelRecords. A generated opponent starts from a
 * level, which bounds the jet draw and feeds the power; the power in turn sets the reward. Server
 * data is laid over an opponent already generated, so generation comes first.
 */
#include "duel/matchmaking.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/fleet.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/random.hpp"
#include "engine/world/world.hpp"
#include "online/battle_records.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr std::array<const char*, 20> call_signs{
    "Ghost", "Viper", "Reaper", "Falcon",  "Hunter", "Raven",  "Cobra", "Phantom", "Widow", "Saber",
    "Wolf",  "Storm", "Blade",  "Vulture", "Shadow", "Hornet", "Havoc", "Fury",    "Talon", "Nomad"};
constexpr int highest_jet = jet_count - 1;

// Integer division makes steps of four levels: 0 to 3 give 1, 4 to 7 give 2, and 12 or more give
// 4.
int difficulty_for(int level) {
  return std::clamp(1 + level / 4, 1, 4);
}

}  // namespace

std::string vs_generate_ai_name(Random& random) {
  std::string name = random.pick(call_signs);
  if (random.whole(0, 2) == 0) name += " " + std::to_string(random.whole(1, 99));
  return name;
}

int vs_pick_random_aircraft_id(Random& random, int lo, int hi) {
  lo = std::clamp(lo, 0, highest_jet);
  // Raising `hi` to `lo` keeps the range valid even when the bounds arrive reversed or both lie
  // beyond the catalog.
  hi = std::max(std::clamp(hi, 0, highest_jet), lo);
  return random.whole(lo, hi);
}

// Spreads ids 0 to 13 over one to five stars: id 7 gives 7 / 13 * 4 = 2.15, rounded to 2, so 3
// stars.
int vs_star_rating_for_aircraft(int id) {
  return 1 + static_cast<int>(std::lround(std::clamp(id / 13.0, 0.0, 1.0) * 4));
}

// Jet and level weigh the same, and each stops counting above 13. Jet 5 at level 6 gives 0.423, so
// 423 * 3 = 1269; the highest result is 3000.
int vs_calc_power(int id, int level) {
  const double tier = std::clamp(id / 13.0, 0.0, 1.0);
  const double lvl = std::clamp(level / 13.0, 0.0, 1.0);
  return static_cast<int>(std::lround(std::clamp(0.5 * tier + 0.5 * lvl, 0.0, 1.0) * 1000)) * 3;
}

OpponentWingman vs_generate_wingman(Random& random, int level) {
  const int jet =
      vs_pick_random_aircraft_id(random, std::max(0, level - 2), std::min(highest_jet, level + 2));
  return {.name = vs_generate_ai_name(random),
          .aircraft_id = jet,
          .power = vs_calc_power(jet, level),
          .stars = vs_star_rating_for_aircraft(jet)};
}

// The order of the draws matters for a seeded Random: jet, wingman count, wingmen, then name.
// Moving one changes the opponents that a given seed produces.
Opponent vs_generate_opponent(Random& random, int level) {
  const int jet =
      vs_pick_random_aircraft_id(random, std::max(0, level - 1), std::min(highest_jet, level + 3));
  const int draw = random.whole(0, 9);
  const int count = draw <= 2 ? 0 : draw <= 6 ? 1 : 2;
  Opponent opponent;
  for (int i = 0; i < count; ++i) opponent.wingmen.push_back(vs_generate_wingman(random, level));
  const int power = vs_calc_power(jet, level);
  double wingmen_power = 0;
  for (const OpponentWingman& wingman : opponent.wingmen) wingmen_power += wingman.power;
  opponent.total_power = static_cast<int>(std::lround(power + 0.5 * wingmen_power));
  // With power 1269 and wingmen of 900 and 1200, the total is 2319 and the reward 1591. The payout
  // is capped later, in vs_grant_victory_reward.
  opponent.reward_coins = static_cast<int>(std::lround(200 + 0.6 * opponent.total_power));
  opponent.name = vs_generate_ai_name(random);
  opponent.aircraft_id = jet;
  opponent.power = power;
  opponent.score = power;
  opponent.stars = vs_star_rating_for_aircraft(jet);
  opponent.level = level;
  opponent.difficulty = difficulty_for(level);
  return opponent;
}

void vs_apply_server_opponent(Opponent& opponent, const BattleOpponent& server) {
  opponent.server_id = server.id;
  if (!server.name.empty()) opponent.name = server.name;
  opponent.avatar_id = server.avatar_id;
  opponent.wins = server.wins;
  opponent.losses = server.losses;
  opponent.score = server.air_score;
  // An id that the catalog lacks leaves the generated jet in place. The generated power, wingmen
  // and reward stay as they were in either case.
  if (jet_find_config(server.jet_id)) opponent.aircraft_id = server.jet_id;
}

// Squaring widens the gap between unequal sides: 2000 against 1000 gives 80 percent, and one
// wingman fewer lowers it to 68. Two sides without power get 50, which avoids dividing by zero.
int vs_calc_win_chance(double my, double opponent, int my_wingmen, int opponent_wingmen) {
  const double sum = my * my + opponent * opponent;
  const double base = sum <= 0 ? 50 : my * my / sum * 100;
  return std::clamp(static_cast<int>(std::lround(base + 12.0 * (my_wingmen - opponent_wingmen))), 1, 99);
}

// The result is either 50 or 100: a price of 60000 gives 50, and 80000 gives 100.
int vs_calc_wingman_cost(int jet_price) {
  return std::clamp(static_cast<int>(std::lround(jet_price * 0.001 / 50)) * 50, 50, 100);
}

int vs_calc_total_cost(int battle_cost, int wingmen_cost) {
  return std::min(battle_cost + wingmen_cost, 500);
}

// Longer odds pay more, but the reward also covers 1.3 times the cost, rounded up to a step of 50.
// At a 95 percent chance and a cost of 500, the odds give 600 and the minimum 650, so 650 is paid,
// still under the cap.
int vs_calc_reward(int total_cost, int win_pct) {
  const double p = std::clamp(win_pct / 100.0, 0.05, 0.95);
  const int r = static_cast<int>(std::lround((600 + 200 * (1 - p)) / 50)) * 50;
  const int minimum = static_cast<int>(std::ceil(total_cost * 1.3 / 50)) * 50;
  return std::min(std::max(r, minimum), highest_reward);
}

// The first three attempts are free; the fourth costs 50, the fifth 100 and later ones 150.
int vs_get_search_cost(int attempt) {
  return attempt <= 3 ? 0 : std::min((attempt - 3) * 50, 150);
}

int vs_grant_victory_reward(Game& game) {
  std::optional<Opponent>& opponent = game.state<DuelRecords>().vs_opponent;
  if (!opponent || opponent->reward_paid || opponent->reward_coins <= 0) return 0;
  const int amount = std::min(opponent->reward_coins, highest_reward);
  // Marks the record before the coins are earned, so a second call for the same opponent returns
  // 0.
  opponent->reward_paid = true;
  coin_earn(game, amount, "vs_victory");
  return amount;
}

int vs_grant_defeat_refund(Game& game) {
  const std::optional<Opponent>& opponent = game.state<DuelRecords>().vs_opponent;
  if (!opponent || opponent->defeat_refund <= 0) return 0;
  coin_earn(game, opponent->defeat_refund, "vs_defeat_refund");
  return opponent->defeat_refund;
}

bool vs_reroll_opponent(Game& game, int cost, int level) {
  // Payment comes first, so a refusal leaves the current opponent untouched. The existence check
  // keeps repeated refusals from stacking coin notices.
  if (!coin_spend(game, cost, "vs_reroll_opponent")) {
    if (!game.world.exists(Kind::masage_coin)) game.world.spawn(Kind::masage_coin);
    return false;
  }
  // Replaces the whole record, so the server identity, the paid cost and the paid mark of the
  // previous opponent go with it.
  game.state<DuelRecords>().vs_opponent = vs_generate_opponent(game.random, level);
  return true;
}

// Adds up one jet and applies no wingman weighting. An id outside the catalog counts as 0.
double vs_jet_power(Game& game, int jet_id) {
  const JetConfig* jet = jet_find_config(jet_id);
  if (!jet) return 0;
  const JetStats stats = game.state<Fleet>().jet_get_stats_display(*jet);
  return stats.speed_val + stats.man_val + stats.joon_val;
}

}  // namespace parvaz
