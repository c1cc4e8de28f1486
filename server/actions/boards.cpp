// The boards: the best named accounts by score, by the medals of their bases and by air battles won, and the
// weekly challenge. Seeded players are accounts like any other, so they stand on the boards too.
#include <fmt/core.h>

#include "core/older_token.hpp"
#include "engine/storage/digest.hpp"
#include "server/access.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t listed_rows = 100;
constexpr std::int64_t clock_tolerance_seconds = 24 * 3600;

// Each query lists the best `listed_rows` and the asking account, by place; its columns are the place,
// name, board score, defence and courage medals, avatar, rank badge and jet.
#define PARVAZ_BOARD(score)                                                                       \
  "WITH board AS (SELECT a.id, a.name, " score                                                    \
  " AS points, coalesce(b.defense_medal, 0) AS defense, coalesce(b.courage_medal, 0) AS courage," \
  " a.avatar_id, a.minutes, a.jet_id FROM accounts AS a LEFT JOIN bases AS b ON b.account = a.id" \
  " WHERE a.name != ''),"                                                                         \
  " placed AS (SELECT *, row_number() OVER (ORDER BY points DESC, id) AS place FROM board)"       \
  " SELECT place, name, points, defense, courage, avatar_id, minutes, jet_id, id FROM placed"     \
  " WHERE place <= ? OR id = ? ORDER BY place"

struct Board {
  std::string_view type;
  Sql query;
};

constexpr Board boards[] = {
    {"Score", PARVAZ_BOARD("a.score")},
    {"DefenseMedal", PARVAZ_BOARD("coalesce(b.defense_medal, 0)")},
    {"CourageMedal", PARVAZ_BOARD("coalesce(b.courage_medal, 0)")},
    {"AirBattle", PARVAZ_BOARD("coalesce(b.wins, 0)")},
};
#undef PARVAZ_BOARD

const Board& board_of(std::string_view type, bool older) {
  for (const Board& board : boards) {
    if (board.type == type && !(older && type == "AirBattle")) return board;
  }
  throw Refusal{"bad_request"};
}

// The board's score stands in `Score`, beside both medals: the medal boards rank by a medal.
json board_row(const SqlRows& row, std::string_view type) {
  const bool medal_board = type == "DefenseMedal" || type == "CourageMedal";
  return {{"Rank", row.number(0)},
          {"Name", row.text(1)},
          {"Score", medal_board ? 0 : row.number(2)},
          {"DefenseMedal", row.number(3)},
          {"CourageMedal", row.number(4)},
          {"Guild", "-"},
          {"AvatarID", row.number(5)},
          {"Minutes", row.number(6)},
          {"JetID", row.number(7)}};
}

// The best rows, then the asking account's own, which is unranked (place 0) without a name or an account.
json board_rows(ServerCall& call, std::string_view type, bool older) {
  const Board& board = board_of(type, older);
  json rows = json::array();
  json own;
  SqlRows row = call.db.query(board.query, listed_rows, call.account);
  while (row.next()) {
    if (row.number(0) <= listed_rows) rows.push_back(board_row(row, type));
    if (call.account != 0 && row.number(8) == call.account) own = board_row(row, type);
  }
  if (own.is_null()) {
    own = {{"Rank", 0},    {"Name", ""},    {"Score", 0},   {"DefenseMedal", 0}, {"CourageMedal", 0},
           {"Guild", "-"}, {"AvatarID", 0}, {"Minutes", 0}, {"JetID", 0}};
    SqlRows account = call.db.query(
        "SELECT name, score, avatar_id, minutes, jet_id FROM accounts WHERE id = ?", call.account);
    if (account.next()) {
      own.update({{"Name", account.text(0)},
                  {"Score", type == "Score" ? account.number(1) : 0},
                  {"AvatarID", account.number(2)},
                  {"Minutes", account.number(3)},
                  {"JetID", account.number(4)}});
    }
  }
  rows.push_back(own);
  return rows;
}

// The token is not required: a player without an account still sees the board.
std::int64_t account_if_known(ServerCall& call) {
  try {
    return call.form.has("token") && !call.form.text("token").empty() ? account_of_token(call) : 0;
  } catch (const Refusal&) {
    return 0;
  }
}

json prize_bands(ServerCall& call, std::int64_t week) {
  json bands = json::array();
  SqlRows row =
      call.db.number("SELECT count(*) FROM weekly_prize_bands WHERE week = ?", week) != 0
          ? call.db.query(
                "SELECT rank_from, rank_to, coin_amount FROM weekly_prize_bands WHERE week = ?"
                " ORDER BY rowid",
                week)
          : call.db.query("SELECT rank_from, rank_to, coin_amount FROM weekly_rewards ORDER BY rank_from");
  while (row.next()) {
    bands.push_back(
        {{"rank_from", row.number(0)}, {"rank_to", row.number(1)}, {"coin_amount", row.number(2)}});
  }
  return bands;
}

}  // namespace

json serve_ranking(ServerCall& call) {
  call.account = account_if_known(call);
  return success({{"list", board_rows(call, call.form.text("type"), false)}});
}

// The token proves that the game asks, as its keys are the signing key's.
json serve_older_ranking(ServerCall& call) {
  const std::int64_t ts = call.form.number("TimeStamp", 0, largest_field_number * 10);
  if (std::abs(ts - call.now) > clock_tolerance_seconds) throw Refusal{"bad_time"};
  const std::string expected = older_token(older_keys(call.signing_key), call.form.text("device_id"), ts);
  if (expected.empty() || !secrets_equal(call.form.text("Token"), expected)) throw Refusal{"bad_signature"};
  call.account = account_of_device(call);
  return board_rows(call, call.form.text("type"), true);
}

// Every week is a challenge: the running one is always active.
json serve_weekly_status(ServerCall& call) {
  const std::int64_t week = week_of(call.now);
  return {{"status", "active"},           {"challenge_id", week},
          {"start_at", week_start(week)}, {"end_at", week_start(week + 1)},
          {"server_time", call.now},      {"rewards", prize_bands(call, week)}};
}

json serve_weekly_leaderboard(ServerCall& call) {
  json rows = json::array();
  SqlRows row = call.db.query(
      "SELECT row_number() OVER (ORDER BY w.score DESC, w.ts, w.account), a.name, w.score, a.avatar_id,"
      " a.minutes, a.jet_id FROM weekly_scores AS w JOIN accounts AS a ON a.id = w.account"
      " WHERE w.week = ? ORDER BY 1 LIMIT ?",
      call.form.number("challenge_id"), listed_rows);
  while (row.next()) {
    rows.push_back({{"Rank", row.number(0)},
                    {"Name", row.text(1)},
                    {"Score", row.number(2)},
                    {"AvatarID", row.number(3)},
                    {"Minutes", row.number(4)},
                    {"JetID", row.number(5)}});
  }
  return rows;
}

}  // namespace parvaz
