// Rivals for base attacks: the players' own bases and the bot players' beside them, found at random or by
// name.
#include <algorithm>

#include <optional>

#include "server/access.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t stars_of_top_rank = 693;
constexpr std::int64_t top_rank = 28;
constexpr std::int64_t level_reach =
    12;  // of a rival's base level from the requester's, while there are such

std::int64_t rank_of_stars(std::int64_t stars) {
  return std::clamp<std::int64_t>(stars, 0, stars_of_top_rank) * top_rank / stars_of_top_rank;
}

std::int64_t stars_of(ServerCall& call, std::int64_t account) {
  return call.db.number("SELECT sum(esy + hard + vhard) FROM levels WHERE account = ?", account);
}

// The `rival_record` of an account, or of a bot when the id is negative.
json rival_record(ServerCall& call, std::int64_t user_id) {
  if (user_id < 0) {
    SqlRows bot = call.db.query(
        "SELECT name, avatar_id, city_info, level_city, defense_medal, courage_medal, stars, jet_id"
        " FROM base_bots WHERE id = ?",
        -user_id);
    if (!bot.next()) throw Refusal{"not_found"};
    const std::int64_t rank = rank_of_stars(bot.number(6));
    return {{"status", "success"},
            {"UserId", user_id},
            {"name", bot.text(0)},
            {"AvatarID", bot.number(1)},
            {"CityInfo", bot.text(2)},
            {"LevelCity", bot.number(3)},
            {"DefenseMedal", bot.number(4)},
            {"CourageMedal", bot.number(5)},
            {"Level", rank},
            {"Minutes", 1 + rank * 18 / top_rank},
            {"JetID", bot.number(7)},
            {"Reward", base_reward(bot.number(3))}};
  }
  SqlRows row = call.db.query(
      "SELECT a.name, a.avatar_id, b.city_info, b.level_city, b.defense_medal, b.courage_medal, a.jet_id,"
      " a.minutes FROM accounts a JOIN bases b ON b.account = a.id WHERE a.id = ?",
      user_id);
  if (!row.next()) throw Refusal{"not_found"};
  return {{"status", "success"},
          {"UserId", user_id},
          {"name", row.text(0)},
          {"AvatarID", row.number(1)},
          {"CityInfo", row.text(2)},
          {"LevelCity", row.number(3)},
          {"DefenseMedal", row.number(4)},
          {"CourageMedal", row.number(5)},
          {"Level", rank_of_stars(stars_of(call, user_id))},
          {"Minutes", row.number(7)},
          {"JetID", row.number(6)},
          {"Reward", base_reward(row.number(3))}};
}

// A stored base of another player, not banned, at `level` and from the account `from` on; else the first.
std::optional<std::int64_t> base_at_level(ServerCall& call, std::int64_t requester, std::int64_t level,
                                          std::int64_t from) {
  for (const std::int64_t start : {from, std::int64_t{0}}) {
    SqlRows found = call.db.query(
        "SELECT account FROM bases WHERE city_info != '' AND level_city = ? AND account >= ? AND account != ?"
        " AND account NOT IN (SELECT account FROM bans) ORDER BY account LIMIT 1",
        level, start, requester);
    if (found.next()) return found.number(0);
  }
  return std::nullopt;
}

// Bases that can be attacked: a player's stored one near the requester's own base level, never the
// requester's; without one, the bot whose base is nearest that level. The pick starts at a random level
// and account and follows the index from there, so that it never sorts the bases.
std::int64_t pick_rival(ServerCall& call, std::int64_t requester) {
  const std::int64_t own_level = call.db.number("SELECT level_city FROM bases WHERE account = ?", requester);
  const std::int64_t levels = 2 * level_reach + 1;
  const std::int64_t first = call.db.number("SELECT abs(random() % ?)", levels);
  const std::int64_t from = call.db.number("SELECT abs(random() % (SELECT max(account) + 1 FROM bases))");
  for (std::int64_t step = 0; step < levels; ++step) {
    const std::int64_t level = own_level - level_reach + (first + step) % levels;
    if (const std::optional<std::int64_t> found = base_at_level(call, requester, level, from)) return *found;
  }
  SqlRows bot =
      call.db.query("SELECT -id FROM base_bots ORDER BY abs(level_city - ?), random() LIMIT 1", own_level);
  if (bot.next()) return bot.number(0);
  throw Refusal{"not_found"};
}

// A name of a player or a bot; never the requester's own.
std::optional<std::int64_t> rival_named(ServerCall& call, const std::string& name, std::int64_t requester) {
  if (name.empty()) return std::nullopt;
  SqlRows player = call.db.query(
      "SELECT a.id FROM accounts a JOIN bases b ON b.account = a.id WHERE (a.name_key = ? OR (a.name_key = '' AND a.name = ?))"
      " AND a.id != ? AND b.city_info != '' LIMIT 1",
      name_key(name), name, requester);
  if (player.next()) return player.number(0);
  SqlRows bot = call.db.query("SELECT -id FROM base_bots WHERE name = ? LIMIT 1", name);
  if (bot.next()) return bot.number(0);
  return std::nullopt;
}

// The older panel's attack sends no battle start, so its search opens the battle that the attack may report.
json older_attack(ServerCall& call, std::int64_t rival) {
  json record = rival_record(call, rival);
  if (call.account != 0) open_battle(call, rival, BattleOpener::older_search);
  return record;
}

json no_one() {
  return {{"status", "success"}, {"name", ""}};
}

}  // namespace

json serve_player_info(ServerCall& call) {
  SqlRows row = call.db.query(
      "SELECT a.name, a.avatar_id, a.jet_id, a.score, b.level_city, b.courage_medal, b.defense_medal"
      " FROM accounts a JOIN bases b ON b.account = a.id WHERE a.id = ?",
      call.account);
  if (!row.next()) throw Refusal{"not_found"};
  return success({{"name", row.text(0)},
                  {"AvatarID", row.number(1)},
                  {"JetID", row.number(2)},
                  {"Score", row.number(3)},
                  {"LevelCity", row.number(4)},
                  {"CourageMedal", row.number(5)},
                  {"DefenseMedal", row.number(6)},
                  {"Level", rank_of_stars(stars_of(call, call.account))}});
}

json serve_find_rival(ServerCall& call) {
  return rival_record(call, pick_rival(call, call.account));
}

json serve_friend_find(ServerCall& call) {
  const std::optional<std::int64_t> found = rival_named(call, call.form.text("name"), call.account);
  return found ? rival_record(call, *found) : no_one();
}

// The older search, unsigned: a random base for the device's account, or the named player's.
json serve_anime(ServerCall& call) {
  call.form.number("type", 0, 1);
  call.account = account_of_device(call);
  return older_attack(call, pick_rival(call, call.account));
}

// The revenge of the older panel: the base of the player named, as a rival; never the requester's own.
json serve_revenge(ServerCall& call) {
  if (call.form.number("type", 0, 1) == 0) return older_attack(call, pick_rival(call, call.account));
  const std::int64_t target = call.form.number("target", -largest_field_number);
  if (target == call.account || target == 0) throw Refusal{"bad_request"};
  return older_attack(call, target);
}

json serve_frind(ServerCall& call) {
  const std::optional<std::int64_t> found = rival_named(call, call.form.text("name"), 0);
  return found ? rival_record(call, *found) : no_one();
}

}  // namespace parvaz
