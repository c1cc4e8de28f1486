/*
 * Picks an opponent for a duel and books the result of a battle. The search reads accounts that
 * have a base and falls back on a random row of `bots`; both kinds of rival are answered with the
 * same fields. Booking updates `bases`, from which the search takes a player's score and tallies,
 * so a counted battle shows in later answers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "server/actions/actions.hpp"

namespace parvaz {

using nlohmann::json;

namespace {

constexpr std::int64_t score_for_win = 10;
constexpr std::int64_t score_for_loss = 5;

// One of the jets that a bot's row lists, or the starter jet.
std::int64_t bot_jet(std::string_view jets, std::int64_t pick) {
  std::vector<std::int64_t> ids;
  std::size_t at = 0;
  while (at <= jets.size()) {
    const std::size_t comma = std::min(jets.find(',', at), jets.size());
    // An entry that is no number, such as the empty one after a last comma, makes std::stoll throw
    // and is passed over.
    try {
      ids.push_back(std::stoll(std::string{jets.substr(at, comma - at)}));
    } catch (const std::exception&) {
    }
    at = comma + 1;
  }
  // With "3,7,12" and a pick of 5, 5 % 3 = 2 gives jet 12; the empty check also keeps the
  // remainder from dividing by zero.
  return ids.empty() ? 0 : ids[static_cast<std::size_t>(pick) % ids.size()];
}

}  // namespace

// Another player, never the caller; without one, a bot of the server's. The first account from a random id
// on, so that the pick never sorts the accounts.
json serve_battle_find(ServerCall& call) {
  const std::int64_t from = call.db.number("SELECT abs(random() % (SELECT max(id) + 1 FROM accounts))");
  // The second round covers the ids below the random start: with eligible ids 3 and 9 and a start
  // of 12, the first round finds nobody and the second finds 3.
  for (const std::int64_t start : {from, std::int64_t{0}}) {
    SqlRows player = call.db.query(
        "SELECT a.id, a.name, a.avatar_id, a.jet_id, b.air_score, b.wins, b.losses FROM accounts a"
        " JOIN bases b ON b.account = a.id WHERE a.id >= ? AND a.id != ? AND a.name != ''"
        " AND a.id NOT IN (SELECT account FROM bans) ORDER BY a.id LIMIT 1",
        start, call.account);
    if (!player.next()) continue;
    return success({{"opponent",
                     {{"id", player.number(0)},
                      {"name", player.text(1)},
                      {"avatar_id", player.number(2)},
                      {"jet_id", player.number(3)},
                      {"air_score", player.number(4)},
                      {"wins", player.number(5)},
                      {"losses", player.number(6)}}}});
  }
  SqlRows bot =
      call.db.query("SELECT id, name, strength, jets, ABS(RANDOM()) FROM bots ORDER BY RANDOM() LIMIT 1");
  if (!bot.next()) throw Refusal{"not_found"};
  return success({{"opponent",
                   {{"id", first_duel_bot_id + bot.number(0)},
                    {"name", bot.text(1)},
                    {"avatar_id", bot.number(0) % 12},
                    {"jet_id", bot_jet(bot.text(3), bot.number(4))},
                    {"air_score", bot.number(2)},
                    {"wins", 0},
                    {"losses", 0}}}});
}

// The score never falls below 0; the change it made.
std::int64_t count_battle(ServerCall& call, bool won) {
  const std::int64_t before = base_and_battle_records(call, call.account).at("battle").at("air_score");
  call.db.run(
      "UPDATE bases SET wins = wins + ?, losses = losses + ?, air_score = MAX(0, air_score + ?) WHERE account = ?",
      won ? 1 : 0, won ? 0 : 1, won ? score_for_win : -score_for_loss, call.account);
  // Read again because the floor in the update can shorten a loss: from 3, max(0, 3 - 5) gives 0,
  // and the change is -3, not -5.
  const std::int64_t after = base_and_battle_records(call, call.account).at("battle").at("air_score");
  return after - before;
}

}  // namespace parvaz
