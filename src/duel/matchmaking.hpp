// The rules of a duel that do not depend on a screen: the opponent team generated around the player's jet,
// the powers, the win chance, the prices and the reward, and the records that carry a match from the lobby
// into the battle and to the victory screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/text/label.hpp"

namespace parvaz {

class Game;
class Random;
struct BattleOpponent;

struct OpponentWingman {
  std::string name;
  int aircraft_id = 0;
  int power = 0;
  int stars = 1;
};

// `vs_opponent`: generated on this device; a server player lends it only an identity.
struct Opponent {
  std::string name;
  int aircraft_id = 0;
  int power = 0;
  double score = 0;  // shown beside the name
  int stars = 1;
  int level = 0;       // the hint it was generated for
  int difficulty = 2;  // of every red fighter; a record that names none flies at 2
  std::vector<OpponentWingman> wingmen;
  int total_power = 0;
  int reward_coins = 0;
  // From the server.
  std::int64_t server_id = -1;  // above 0 lets a battle start
  int avatar_id = 0;
  int wins = 0;
  int losses = 0;
  // From the battle start.
  int paid_cost = 0;
  bool reward_paid = false;
  // Paid back after a lost duel; nothing sets it yet.
  int defeat_refund = 0;
};

enum class WingmanSupport { both, bomb, dogfight };

// `vs_wingman_1`, `vs_wingman_2`: a wingman hired for the next duel.
struct PlayerWingman {
  Label name;
  int aircraft_id = 0;
  WingmanSupport support_type = WingmanSupport::both;
};

// Shared state.
struct DuelRecords {
  std::optional<Opponent> vs_opponent;
  std::optional<PlayerWingman> vs_wingman_1;
  std::optional<PlayerWingman> vs_wingman_2;
};

inline constexpr int duel_battle_cost = 300;  // coins, before wingmen
inline constexpr int highest_reward = 800;    // coins

std::string vs_generate_ai_name(Random& random);
int vs_pick_random_aircraft_id(Random& random, int lo, int hi);
int vs_star_rating_for_aircraft(int id);
int vs_calc_power(int id, int level);
OpponentWingman vs_generate_wingman(Random& random, int level);
Opponent vs_generate_opponent(Random& random, int level);
// The name, face, score, record and, when the catalog knows it, the jet of a server player.
void vs_apply_server_opponent(Opponent& opponent, const BattleOpponent& server_opponent);
int vs_calc_win_chance(double my_power, double opponent_power, int my_wingmen, int opponent_wingmen);
int vs_calc_wingman_cost(int jet_price);
int vs_calc_total_cost(int battle_cost, int wingmen_cost);
int vs_calc_reward(int total_cost, int win_pct);
int vs_get_search_cost(int attempt);
// Pays the reward of a won duel once; the coins paid.
int vs_grant_victory_reward(Game& game);
// Pays the opponent record's refund after a lost duel; the coins paid.
int vs_grant_defeat_refund(Game& game);
// Pays `cost` and draws a new opponent for `level`; false, with the coin notice, when the coins are short.
bool vs_reroll_opponent(Game& game, int cost, int level);

// The side's power: the own jet's three stat values, and half of each hired wingman's.
double vs_jet_power(Game& game, int jet_id);

}  // namespace parvaz
