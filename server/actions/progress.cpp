/*
 * Merges the progress a player's game reports into the account, and answers with what the account
 * then holds. A sync writes coin events, levels and the profile first and reads the totals last,
 * so the answer reflects this request. The smaller update merges the profile by the same code, but
 * takes its fields from the form itself and not from a nested object.
 */
#include "core/level_catalog.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr int last_choice = 999;                  // of jet ids, avatars and rank badges
// Inclusive: a payload of 65,536 bytes passes the size check, one of 65,537 does not.
constexpr std::size_t largest_backup = 64 << 10;  // bytes

// Stars are compared one difficulty at a time, so a repeated or outdated record takes nothing
// away: 3, 1, 0 stored and 2, 2, 0 sent leave 3, 2, 0.
void merge_levels(ServerCall& call) {
  for (const json& level : call.form.array("levels")) {
    call.db.run(
        "INSERT INTO levels VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
        " esy = max(esy, excluded.esy), hard = max(hard, excluded.hard), vhard = max(vhard, excluded.vhard)",
        call.account, number_member(level, "n", 1, level_count),
        number_member(level, "esy", 0, stars_per_difficulty),
        number_member(level, "hard", 0, stars_per_difficulty),
        number_member(level, "vhard", 0, stars_per_difficulty));
  }
}

// The latest choices, and the best results. `number(name, low, high)` reads one of them from the request.
template <class Reader>
void merge_profile(ServerCall& call, Reader number) {
  call.db.run(
      "UPDATE accounts SET avatar_id = ?, jet_id = ?, score = max(score, ?), minutes = max(minutes, ?)"
      " WHERE id = ?",
      number("avatar_id", 0, last_choice), number("jet_id", 0, last_choice),
      number("score", -largest_field_number, largest_field_number), number("minutes", 0, last_choice),
      call.account);
}

}  // namespace

json serve_sync(ServerCall& call) {
  count_sent_coin_events(call);
  merge_levels(call);
  const json profile = call.form.object("profile");
  merge_profile(call, [&](auto... field) { return number_member(profile, field...); });
  call.db.run("UPDATE accounts SET synced = 1 WHERE id = ?", call.account);

  // An account without levels gets a sum of NULL, which `number` reads as 0.
  const std::int64_t total_stars =
      call.db.number("SELECT sum(esy + hard + vhard) FROM levels WHERE account = ?", call.account);
  SqlRows row = call.db.query("SELECT coins, score, name FROM accounts WHERE id = ?", call.account);
  row.next();
  return success({{"coins", row.number(0)},
                  {"score", row.number(1)},
                  {"name", row.text(2)},
                  {"total_stars", total_stars},
                  {"levels", level_records(call)}});
}

// The request also reports coins, stars and the name, but those change by events, levels and "rename" alone.
json serve_update(ServerCall& call) {
  merge_profile(call, [&](auto... field) { return call.form.number(field...); });
  return success();
}

json serve_backup(ServerCall& call) {
  const std::string& payload = call.form.text("payload");
  require(call.form.text("action") == "push" && payload.size() <= largest_backup);
  call.form.object("payload");
  // The text is stored as it was sent, over any earlier backup; the object parsed above is not
  // kept.
  call.db.run("UPDATE accounts SET backup = ? WHERE id = ?", payload, call.account);
  return success();
}

json level_records(ServerCall& call) {
  // A default json is null, which an account without levels would otherwise get in place of an
  // empty list.
  json levels = json::array();
  SqlRows row =
      call.db.query("SELECT n, esy, hard, vhard FROM levels WHERE account = ? ORDER BY n", call.account);
  while (row.next()) {
    levels.push_back(
        {{"n", row.number(0)}, {"esy", row.number(1)}, {"hard", row.number(2)}, {"vhard", row.number(3)}});
  }
  return levels;
}

}  // namespace parvaz
