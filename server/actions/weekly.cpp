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

// The fastest that an endless battle can score: its ground units come one at a time, no sooner than the
// shortest delay of any time band, its fighters no sooner than their shortest wait, and every kill, with
// what the unit carries, is reckoned at twice the best that any of them scores.
constexpr std::int64_t frames_per_second = 60;
constexpr std::int64_t soonest_ground_unit = 45;  // frames
constexpr std::int64_t soonest_fighter = 140;     // frames: 900 - 580 at full intensity, x 0.55 high, x 0.8
constexpr std::int64_t most_per_kill = 2 * 10;

std::int64_t most_endless_score(std::int64_t seconds) {
  const std::int64_t frames = std::min(seconds, largest_field_number / frames_per_second) * frames_per_second;
  const std::int64_t kills = 2 + frames / soonest_ground_unit + frames / soonest_fighter;
  return std::min(largest_field_number, kills * most_per_kill);
}

}  // namespace

std::int64_t week_of(std::int64_t utc) {
  return (utc - first_week_start) / seconds_per_week;
}

std::int64_t week_start(std::int64_t week) {
  return first_week_start + week * seconds_per_week;
}

json serve_weekly_start(ServerCall& call) {
  call.db.run("INSERT OR REPLACE INTO endless_starts VALUES (?, ?)", call.account, call.now);
  return success();
}

// A score counts for the battle that the account last began, once, and up to what the time since allows.
json serve_weekly_submit(ServerCall& call) {
  const std::int64_t score = call.form.number("score", 1);
  SqlRows start = call.db.query("SELECT started FROM endless_starts WHERE account = ?", call.account);
  if (!start.next()) throw Refusal{"no_battle"};
  const std::int64_t counted =
      std::min(score, most_endless_score(std::max<std::int64_t>(0, call.now - start.number(0))));
  call.db.run("DELETE FROM endless_starts WHERE account = ?", call.account);
  call.db.run(
      "INSERT INTO weekly_scores (week, account, score, ts) VALUES (?, ?, ?, ?)"
      " ON CONFLICT DO UPDATE SET score = excluded.score, ts = excluded.ts WHERE excluded.score > score",
      week_of(call.now), call.account, counted, call.now);
  return success({{"score", counted}});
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
