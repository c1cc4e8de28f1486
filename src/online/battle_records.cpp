/*
 * Sends the requests about bases and battles and copies their answers into the shared
 * `BattleRecords`. The player's own values pass through `base_apply_server` and
 * `battle_apply_server`, whether they come from a fetch, an upload, a battle report or the
 * account's hooks. What is learned about other players stays apart, in `base_viewed` and
 * `battle_opponent`, and is cleared before a new request. Handlers finish their `TrackedRequest`
 * last, so whoever sees it finished finds the records already updated.
 */
#include "online/battle_records.hpp"

#include "engine/game.hpp"
#include "engine/log.hpp"
#include "online/account.hpp"

namespace parvaz {

void battle_records_install(Game& game) {
  AccountHooks& hooks = game.state<AccountHooks>();
  // Only empty hooks are filled: one that was set earlier stays, and installing twice changes
  // nothing. The lambdas hold `game` by reference, so it must outlive them.
  if (!hooks.base_fetch_own) hooks.base_fetch_own = [&game] { base_fetch_own(game); };
  if (!hooks.base_apply_server)
    hooks.base_apply_server = [&game](JsonView base) { base_apply_server(game, base); };
  if (!hooks.battle_apply_server) {
    hooks.battle_apply_server = [&game](JsonView battle) { battle_apply_server(game, battle); };
  }
}

void base_apply_server(Game& game, JsonView base) {
  BattleRecords& records = game.state<BattleRecords>();
  // A field that is absent or unreadable leaves the held value alone, so a partial record updates
  // just what it carries. An empty layout counts as absent too and cannot wipe the one held.
  if (const auto city = base["city_info"].text(); city && !city->empty()) records.base_city_info = *city;
  if (const auto level = base["level_city"].whole()) records.base_level_city = *level;
  if (const auto medal = base["defense_medal"].whole()) records.base_defense_medal = *medal;
  if (const auto medal = base["courage_medal"].whole()) records.base_courage_medal = *medal;
  if (const auto id = base["template_id"].whole()) records.base_template_id = *id;
}

void battle_apply_server(Game& game, JsonView battle) {
  BattleRecords& records = game.state<BattleRecords>();
  // Totals replace the held ones and are not added to them: with 4 wins held, an answer of 5 gives
  // 5.
  if (const auto score = battle["air_score"].number()) records.battle_air_score = *score;
  if (const auto wins = battle["wins"].whole()) records.battle_wins = *wins;
  if (const auto losses = battle["losses"].whole()) records.battle_losses = *losses;
}

void base_fetch_own(Game& game) {
  TrackedRequest& request = game.state<BattleRecords>().base_get;
  if (!game.state<Account>().ready()) return request.fail("no_account");
  request.begin(SendApiRequest(game, "base_get", {{"target", "0"}}, [&game](const ApiAnswer& answer) {
    TrackedRequest& tracked = game.state<BattleRecords>().base_get;
    // A missing flag counts as false. Without this test, an answer about somebody else's base
    // would overwrite the player's own records.
    const bool mine = answer["mine"].flag().value_or(false);
    if (answer.succeeded() && mine) {
      base_apply_server(game, answer["base"]);
      battle_apply_server(game, answer["battle"]);
    }
    tracked.finish(answer, answer.succeeded() && mine);
  }));
}

void base_fetch_other(Game& game, std::int64_t player_id) {
  BattleRecords& records = game.state<BattleRecords>();
  // Dropped before the request goes out, so that a failed view leaves nothing instead of the
  // previous player's base.
  records.base_viewed.reset();
  const FormFields fields{{"target", std::to_string(player_id)}};
  records.base_view.begin(SendApiRequest(game, "base_get", fields, [&game](const ApiAnswer& answer) {
    BattleRecords& viewing = game.state<BattleRecords>();
    const JsonView owner = answer["owner"];
    const JsonView base = answer["base"];
    const JsonView battle = answer["battle"];
    // The own base, answered to a question about another's, is no view of his.
    const bool usable = answer.succeeded() && !answer["mine"].flag().value_or(false) && base.is_record();
    // Once the base is a record, its missing fields are no failure: the level falls back to 1, the
    // rest to 0 or empty text. An answer without a battle record thus shows 0 wins and 0 losses.
    if (usable) {
      ViewedBase viewed;
      // Up to 9e15, which is below 2^53, a double holds every whole number exactly, so the cast
      // does not alter an id.
      viewed.owner_id = static_cast<std::int64_t>(owner["id"].number(0, 9e15).value_or(0));
      viewed.owner_name = owner["name"].text().value_or("");
      viewed.owner_avatar = owner["avatar_id"].whole().value_or(0);
      viewed.city_info = base["city_info"].text().value_or("");
      viewed.level_city = base["level_city"].whole().value_or(1);
      viewed.defense_medal = base["defense_medal"].whole().value_or(0);
      viewed.courage_medal = base["courage_medal"].whole().value_or(0);
      viewed.template_id = base["template_id"].whole().value_or(0);
      viewed.air_score = battle["air_score"].number().value_or(0);
      viewed.wins = battle["wins"].whole().value_or(0);
      viewed.losses = battle["losses"].whole().value_or(0);
      viewing.base_viewed = std::move(viewed);
    }
    viewing.base_view.finish(answer, usable);
  }));
}

void base_upload(Game& game, const std::string& city_info, int level_city) {
  TrackedRequest& request = game.state<BattleRecords>().base_save;
  if (!game.state<Account>().ready()) return request.fail("no_account");
  const FormFields fields{{"city_info", city_info}, {"level_city", std::to_string(level_city)}};
  request.begin(SendApiRequest(game, "base_save", fields, [&game](const ApiAnswer& answer) {
    // The records take the base from the answer, not the values that were sent, so a failed upload
    // leaves them as they were.
    if (answer.succeeded()) base_apply_server(game, answer["base"]);
    game.state<BattleRecords>().base_save.finish(answer, answer.succeeded());
  }));
}

std::optional<BattleOpponent> read_battle_opponent(JsonView opponent) {
  if (!opponent.is_record()) return std::nullopt;
  StrictReader reader;
  BattleOpponent read;
  // The reader collects failures, and the verdict falls at the end through `sound()`. An id of 0
  // is out of range and rejects the opponent.
  read.id = static_cast<std::int64_t>(reader.need(opponent["id"].number(1, 9e15)));
  // A player without a name is still one to meet; the duel keeps the call sign it made for him.
  if (opponent["name"].exists()) read.name = reader.need(opponent["name"].text());
  // An absent field keeps its default of 0, but one that is present and unreadable spoils the
  // whole record. The 0 stored in that case is never seen, since the record is then discarded.
  const auto optional_whole = [&](std::string_view field, int& into) {
    if (!opponent[field].exists()) return;
    const auto value = opponent[field].whole();
    reader.check(value.has_value());
    into = value.value_or(0);
  };
  optional_whole("avatar_id", read.avatar_id);
  optional_whole("wins", read.wins);
  optional_whole("losses", read.losses);
  optional_whole("jet_id", read.jet_id);
  if (opponent["air_score"].exists()) read.air_score = reader.need(opponent["air_score"].number());
  if (!reader.sound()) return std::nullopt;
  return read;
}

void battle_find_opponent(Game& game) {
  BattleRecords& records = game.state<BattleRecords>();
  // Cleared ahead of the account check, so even a search that fails at once does not leave the
  // last opponent standing.
  records.battle_opponent.reset();
  if (!game.state<Account>().ready()) return records.battle_find.fail("no_account");
  records.battle_find.begin(SendApiRequest(game, "battle_find", {}, [&game](const ApiAnswer& answer) {
    BattleRecords& found = game.state<BattleRecords>();
    log_info("[DBG-FIND] handler reached, status={}", answer.outcome());
    const JsonView opponent = answer["opponent"];
    // This can be empty after a successful search that found nobody, so callers must test
    // `battle_opponent` as well as the request.
    found.battle_opponent = read_battle_opponent(opponent);
    // A named opponent that cannot be read is a bad answer; none at all is a search that found nobody.
    found.battle_find.finish(answer, answer.succeeded() && (!opponent.exists() || found.battle_opponent));
  }));
}

void battle_report_result(Game& game, std::int64_t opponent_id, bool won) {
  TrackedRequest& request = game.state<BattleRecords>().battle_report;
  if (!game.state<Account>().ready()) return request.fail("no_account");
  const FormFields fields{{"opponent_id", std::to_string(opponent_id)}, {"won", won ? "1" : "0"}};
  request.begin(SendApiRequest(game, "battle_report", fields, [&game](const ApiAnswer& answer) {
    BattleRecords& records = game.state<BattleRecords>();
    const bool usable = answer.succeeded();
    if (usable) {
      // An answer without a delta stores 0, which keeps the change of an earlier battle from being
      // taken for this one's.
      records.battle_last_delta = answer["score_delta"].number().value_or(0);
      battle_apply_server(game, answer["battle"]);
    }
    records.battle_report.finish(answer, usable);
  }));
}

}  // namespace parvaz
