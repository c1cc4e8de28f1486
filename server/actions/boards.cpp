// The boards: the best named accounts by score, by the medals of their bases and by air battles won, and the
// weekly challenge. The server's own players, the duel's bots, stand on every board beside the accounts.
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/older_token.hpp"
#include "engine/storage/digest.hpp"
#include "server/access.hpp"
#include "server/actions/actions.hpp"
#include "server/actions/board_places.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t listed_rows = 100;
constexpr std::int64_t clock_tolerance_seconds = 24 * 3600;

// The server's own players stand on every board under negative ids, their figures drawn from their
// strength (server/README.md gives the rule). Both queries of a board's figures give, in this order, the
// name, score, defence and courage medals, avatar, rank badge, jet and air battles won.
constexpr Sql account_figures{
    "SELECT a.name, a.score, coalesce(b.defense_medal, 0), coalesce(b.courage_medal, 0), a.avatar_id,"
    " a.minutes, a.jet_id, coalesce(b.wins, 0) FROM accounts AS a LEFT JOIN bases AS b ON b.account = a.id"
    " WHERE a.id = ?"};
constexpr Sql bot_figures{
    "SELECT name, strength * 4, strength / 100, strength / 150, (id - 1) % 6, strength / 150,"
    " CAST(substr(jets, length(rtrim(jets, '0123456789')) + 1) AS INTEGER), strength / 60 FROM bots"
    " WHERE id = ?"};

struct Board {
  std::string_view type;
  int points;      // the column of the figures that ranks the board
  Sql places;      // every account's id and points
  Sql bot_places;  // ... and every bot's
};

constexpr Board boards[] = {
    {"Score", 1, "SELECT id, score FROM accounts", "SELECT -id, strength * 4 FROM bots"},
    {"DefenseMedal", 2, "SELECT account, defense_medal FROM bases", "SELECT -id, strength / 100 FROM bots"},
    {"CourageMedal", 3, "SELECT account, courage_medal FROM bases", "SELECT -id, strength / 150 FROM bots"},
    {"AirBattle", 7, "SELECT account, wins FROM bases", "SELECT -id, strength / 60 FROM bots"},
};

const Board& board_of(std::string_view type, bool older) {
  for (const Board& board : boards) {
    if (board.type == type && !(older && type == "AirBattle")) return board;
  }
  throw Refusal{"bad_request"};
}

struct Figures {
  std::int64_t points = 0;
  json row;  // without its place
};

// The figures of an account, or of a bot when the id is negative; nothing when there is none.
std::optional<Figures> figures_of(Database& db, const Board& board, std::int64_t id) {
  SqlRows row = id < 0 ? db.query(bot_figures, -id) : db.query(account_figures, id);
  if (!row.next()) return std::nullopt;
  // The board's score stands in `Score`, beside both medals: the medal boards rank by a medal.
  const bool medal_board = board.type == "DefenseMedal" || board.type == "CourageMedal";
  return Figures{row.number(board.points),
                 {{"Name", row.text(0)},
                  {"Score", medal_board ? 0 : row.number(board.points)},
                  {"DefenseMedal", row.number(2)},
                  {"CourageMedal", row.number(3)},
                  {"Guild", "-"},
                  {"AvatarID", row.number(4)},
                  {"Minutes", row.number(5)},
                  {"JetID", row.number(6)}}};
}

json placed(json row, std::int64_t place) {
  row["Rank"] = place;
  return row;
}

bool ranks_higher(const BoardPlace& one, const BoardPlace& other) {
  return one.points != other.points ? one.points > other.points : one.id < other.id;
}

BoardSnapshot take_snapshot(Database& db, std::string_view type) {
  const Board& board = board_of(type, false);
  BoardSnapshot snapshot;
  for (const Sql sql : {board.places, board.bot_places}) {
    for (SqlRows row = db.query(sql); row.next();) snapshot.places.push_back({row.number(1), row.number(0)});
  }
  std::ranges::sort(snapshot.places, ranks_higher);
  snapshot.best_rows = json::array();
  for (std::size_t at = 0; at < snapshot.places.size() && std::ssize(snapshot.best_rows) < listed_rows;
       ++at) {
    if (std::optional<Figures> figures = figures_of(db, board, snapshot.places[at].id)) {
      snapshot.best_rows.push_back(placed(std::move(figures->row), std::ssize(snapshot.best_rows) + 1));
    }
  }
  return snapshot;
}

// The best rows, then the asking account's own, placed as it now stands among the others.
json board_rows(ServerCall& call, std::string_view type, bool older) {
  const Board& board = board_of(type, older);
  const std::shared_ptr<const BoardSnapshot> snapshot =
      call.boards->of(board.type, call.db, call.now, take_snapshot);
  json rows = snapshot->best_rows;
  std::optional<Figures> own = figures_of(call.db, board, call.account);
  if (!own) throw Refusal{"invalid_token"};
  rows.push_back(placed(std::move(own->row), snapshot->place_of({own->points, call.account})));
  return rows;
}

}  // namespace

std::int64_t BoardSnapshot::place_of(BoardPlace place) const {
  // The account's own entry, if it was there, stands at or behind it: points only grow.
  return std::ranges::lower_bound(places, place, ranks_higher) - places.begin() + 1;
}

std::shared_ptr<const BoardSnapshot> BoardPlaces::of(std::string_view type, Database& reader,
                                                     std::int64_t now, Builder build) {
  std::unique_lock lock(mutex);
  const auto fresh = [&] {
    const auto found = latest.find(type);
    return found != latest.end() && found->second->taken_at > now - freshness;
  };
  built.wait(lock, [&] { return fresh() || !building[std::string(type)] || latest.contains(type); });
  if (fresh() || building[std::string(type)]) return latest.find(type)->second;
  building[std::string(type)] = true;
  lock.unlock();
  std::shared_ptr<BoardSnapshot> taken;
  try {
    taken = std::make_shared<BoardSnapshot>(build(reader, type));
    taken->taken_at = now;
  } catch (...) {
    lock.lock();
    building[std::string(type)] = false;
    built.notify_all();
    throw;
  }
  lock.lock();
  latest[std::string(type)] = taken;
  building[std::string(type)] = false;
  built.notify_all();
  return taken;
}

namespace {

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
  return success({{"list", board_rows(call, call.form.text("type"), false)}});
}

// The token proves that the game asks, as its keys are the signing key's.
json serve_older_ranking(ServerCall& call) {
  const std::int64_t ts = call.form.number("TimeStamp", 0, largest_field_number * 10);
  if (std::abs(ts - call.now) > clock_tolerance_seconds) throw Refusal{"bad_time"};
  const std::string expected = older_token(older_keys(call.signing_key), call.form.text("device_id"), ts);
  if (expected.empty() || !secrets_equal(call.form.text("Token"), expected)) throw Refusal{"bad_signature"};
  call.account = account_of_device(call);
  if (call.account == 0) throw Refusal{"invalid_token"};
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
  // A bot's week scores its strength and up to six tenths more, which moves with the week.
  const std::int64_t week = call.form.number("challenge_id");
  SqlRows row = call.db.query(
      "WITH week AS (SELECT * FROM (SELECT w.account AS id, a.name, w.score, w.ts, a.avatar_id, a.minutes,"
      " a.jet_id FROM weekly_scores AS w JOIN accounts AS a ON a.id = w.account WHERE w.week = ?1"
      " ORDER BY w.score DESC, w.ts, w.account LIMIT ?2)"
      " UNION ALL SELECT -id, name, strength + strength * ((?1 * 31 + id * 17) % 7) / 10, 0, (id - 1) % 6,"
      " strength / 150, CAST(substr(jets, length(rtrim(jets, '0123456789')) + 1) AS INTEGER) FROM bots)"
      " SELECT row_number() OVER (ORDER BY score DESC, ts, id), name, score, avatar_id, minutes, jet_id"
      " FROM week ORDER BY 1 LIMIT ?2",
      week, listed_rows);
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
