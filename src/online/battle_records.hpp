// The player's own base and battle record as the server has them, and the requests on bases and battles that
// the duel and the base screens share. Each kind of request is tracked one at a time: a second call replaces
// the first, whose answer is then ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/api_client.hpp"

namespace parvaz {

class Game;

struct BattleOpponent {
  std::int64_t id = 0;
  std::string name;
  int avatar_id = 0;
  int wins = 0;
  int losses = 0;
  double air_score = 0;
  int jet_id = 0;
};

// Another player's base as the server answered it: its owner, its layout and his battle record.
struct ViewedBase {
  std::int64_t owner_id = 0;
  std::string owner_name;
  int owner_avatar = 0;
  std::string city_info;
  int level_city = 1;
  int defense_medal = 0;
  int courage_medal = 0;
  int template_id = 0;
  double air_score = 0;
  int wins = 0;
  int losses = 0;
};

// Shared state.
struct BattleRecords {
  std::string base_city_info;
  int base_level_city = 1;
  int base_defense_medal = 0;
  int base_courage_medal = 0;
  int base_template_id = 0;
  double battle_air_score = 0;
  int battle_wins = 0;
  int battle_losses = 0;
  double battle_last_delta = 0;

  TrackedRequest base_get;
  TrackedRequest base_save;
  TrackedRequest base_view;
  std::optional<ViewedBase> base_viewed;  // of the last successful view
  TrackedRequest battle_find;
  TrackedRequest battle_report;
  std::optional<BattleOpponent> battle_opponent;  // of the last successful search, if it named one
};

// Lets the account's restore and sync reach these records.
void battle_records_install(Game& game);

void base_apply_server(Game& game, JsonView base);
void battle_apply_server(Game& game, JsonView battle);
void base_fetch_own(Game& game);
// Asks for the base of the player with that id.
void base_fetch_other(Game& game, std::int64_t player_id);
// Stores the own base's layout and level on the server.
void base_upload(Game& game, const std::string& city_info, int level_city);
void battle_find_opponent(Game& game);
void battle_report_result(Game& game, std::int64_t opponent_id, bool won);

// An opponent record read from outside: a whole id above 0 and a name are needed, the rest may be absent.
// Anything of the wrong type makes it no record at all.
std::optional<BattleOpponent> read_battle_opponent(JsonView opponent);

}  // namespace parvaz
