// The weekly challenge: each account's best endless score of a week, and the prizes of finished weeks.
#include <fmt/core.h>

#include <algorithm>

#include "server/access.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// Of equal scores the earlier one ranks higher. Places are counted only as far as the last prize, by the
// index of the week's order, so that a claim costs the same however many played.
std::int64_t prize_of_week(ServerCall& call, std::int64_t week) {
  const bool scheduled = call.db.number("SELECT count(*) FROM weekly_prize_bands WHERE week = ?", week) != 0;
  const std::int64_t last_paid =
      scheduled ? call.db.number("SELECT max(rank_to) FROM weekly_prize_bands WHERE week = ?", week)
                : call.db.number("SELECT max(rank_to) FROM weekly_rewards");
  SqlRows own =
      call.db.query("SELECT score, ts FROM weekly_scores WHERE week = ? AND account = ?", week, call.account);
  if (!own.next()) return 0;
  const std::int64_t rank = call.db.number(
      "SELECT count(*) FROM (SELECT 1 FROM weekly_scores WHERE week = ?1"
      " AND (score > ?2 OR (score = ?2 AND (ts < ?3 OR (ts = ?3 AND account <= ?4))))"
      " ORDER BY score DESC, ts, account LIMIT ?5)",
      week, own.number(0), own.number(1), call.account, last_paid + 1);
  if (scheduled) {
    return call.db.number(
        "SELECT coin_amount FROM weekly_prize_bands WHERE week = ? AND ? BETWEEN rank_from AND rank_to"
        " ORDER BY rowid",
        week, rank);
  }
  return call.db.number("SELECT coin_amount FROM weekly_rewards WHERE ? BETWEEN rank_from AND rank_to", rank);
}

// Pays each finished week once, whichever of the two claims asks first, and returns the sum.
std::int64_t pay_prizes(ServerCall& call) {
  std::int64_t total = 0;
  while (const std::int64_t week =
             call.db.number("SELECT week FROM weekly_scores WHERE account = ? AND NOT claimed AND week < ?",
                            call.account, week_of(call.now))) {
    // A prize that would take the balance past what it can hold pays what fits, so that it is paid and
    // the claims of later weeks are not held up behind it.
    const std::int64_t prize = std::min(prize_of_week(call, week), largest_field_number - coin_balance(call));
    count_coin_event(call, fmt::format("weekly:{}", week), prize, "weekly_prize");
    call.db.run("UPDATE weekly_scores SET claimed = 1 WHERE account = ? AND week = ?", call.account, week);
    total += prize;
  }
  return total;
}

}  // namespace

std::int64_t week_of(std::int64_t utc) {
  return (utc - first_week_start) / seconds_per_week;
}

std::int64_t week_start(std::int64_t week) {
  return first_week_start + week * seconds_per_week;
}

json serve_weekly_submit(ServerCall& call) {
  call.db.run(
      "INSERT INTO weekly_scores (week, account, score, ts) VALUES (?, ?, ?, ?)"
      " ON CONFLICT DO UPDATE SET score = excluded.score, ts = excluded.ts WHERE excluded.score > score",
      week_of(call.now), call.account, call.form.number("score", 1), call.now);
  return success();
}

json serve_weekly_claim(ServerCall& call) {
  const std::int64_t total = pay_prizes(call);
  return {{"status", "ok"}, {"total_coin", total}, {"coins", coin_balance(call)}};
}

// Anyone can ask in a device's name, so this only pays the account what it is due, and keeps its balance
// back.
json serve_weekly_claim_reward(ServerCall& call) {
  call.account = account_of_device(call);
  const bool banned = call.db.number("SELECT 1 FROM bans WHERE account = ?", call.account) != 0;
  return {{"status", "ok"}, {"total_coin", banned ? 0 : pay_prizes(call)}};
}

}  // namespace parvaz
