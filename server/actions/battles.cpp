// The battles that the server has started. A battle start opens one against its rival; a report counts
// against one, once, within the battle's time; a won attack is paid once, up to what the rival's base was
// worth when the attack began. A request alone proves nothing: it only settles what was opened.
#include <algorithm>
#include <optional>

#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// An attack's clock runs three minutes at most and a duel's battle a few, but either may be held by the
// pause, and the end screens wait for their buttons.
constexpr std::int64_t battle_time = 30 * 60;      // seconds from the start within which its report counts
constexpr std::int64_t battles_kept = 7 * 86'400;  // seconds; a reward may come with a sync long after

enum class Outcome : std::int64_t { none, attack_won, attack_lost, duel };

// What a won attack on the rival pays at most; 0 for a rival without a base, and nothing for no rival.
std::optional<std::int64_t> reward_of_rival(ServerCall& call, std::int64_t rival) {
  SqlRows base =
      rival < 0 ? call.db.query("SELECT level_city FROM base_bots WHERE id = ?", -rival)
                : call.db.query("SELECT level_city FROM bases WHERE account = ? AND city_info != ''", rival);
  if (base.next()) return base_reward(base.number(0));
  if (rival >= first_duel_bot_id) {
    if (call.db.number("SELECT 1 FROM bots WHERE id = ?", rival - first_duel_bot_id) != 0) return 0;
  } else if (rival > 0 && call.db.number("SELECT 1 FROM accounts WHERE id = ?", rival) != 0) {
    return 0;
  }
  return std::nullopt;
}

// The latest battle of the caller that waits for its report within its time: against that rival, or
// against any that a duel may have, with none named.
std::optional<std::int64_t> battle_to_report(ServerCall& call, std::optional<std::int64_t> rival) {
  SqlRows battle = rival ? call.db.query(
                               "SELECT id FROM battles WHERE account = ? AND rival = ? AND outcome = 0"
                               " AND started >= ? ORDER BY id DESC LIMIT 1",
                               call.account, *rival, call.now - battle_time)
                         : call.db.query(
                               "SELECT id FROM battles WHERE account = ? AND rival > 0 AND outcome = 0"
                               " AND started >= ? ORDER BY id DESC LIMIT 1",
                               call.account, call.now - battle_time);
  if (!battle.next()) return std::nullopt;
  return battle.number(0);
}

void settle(ServerCall& call, std::int64_t battle, Outcome outcome) {
  call.db.run("UPDATE battles SET outcome = ? WHERE id = ?", static_cast<std::int64_t>(outcome), battle);
}

}  // namespace

void open_battle(ServerCall& call, std::int64_t rival) {
  call.db.run("DELETE FROM battles WHERE account = ? AND started < ?", call.account, call.now - battles_kept);
  if (rival == call.account) return;
  if (const std::optional<std::int64_t> reward = reward_of_rival(call, rival)) {
    call.db.run("INSERT INTO battles (account, rival, started, reward) VALUES (?, ?, ?, ?)", call.account,
                rival, call.now, *reward);
  }
}

// It counts in the attacker's record as a duel does; a win also raises the attacker's courage and adds a
// loss to the attacked player's base, and a loss raises the defender's medal.
json serve_battle_report(ServerCall& call) {
  const std::int64_t rival = call.form.number("opponent_id", -largest_field_number);
  const bool won = call.form.number("won", 0, 1) == 1;
  const std::optional<std::int64_t> battle = battle_to_report(call, rival);
  if (!battle) throw Refusal{"no_battle"};
  settle(call, *battle, won ? Outcome::attack_won : Outcome::attack_lost);
  const std::int64_t delta = count_battle(call, won);
  if (won) {
    call.db.run("UPDATE bases SET courage_medal = courage_medal + 1 WHERE account = ?", call.account);
    call.db.run("UPDATE bases SET losses = losses + 1 WHERE account = ?", rival);
  } else {
    call.db.run("UPDATE bases SET defense_medal = defense_medal + 1 WHERE account = ?", rival);
  }
  return success(
      {{"score_delta", delta}, {"battle", base_and_battle_records(call, call.account).at("battle")}});
}

json serve_duel_report(ServerCall& call) {
  const bool won = call.form.number("won", 0, 1) == 1;
  const std::optional<std::int64_t> battle = battle_to_report(call, std::nullopt);
  if (!battle) throw Refusal{"no_battle"};
  settle(call, *battle, Outcome::duel);
  count_battle(call, won);
  return success({{"battle", base_and_battle_records(call, call.account).at("battle")}});
}

// The victory screen pays as its report goes out, and either may arrive first; so a won attack comes
// before the latest one not yet reported, and a lost one or a duel is never paid.
std::int64_t attack_payout(ServerCall& call, std::int64_t claimed) {
  SqlRows battle = call.db.query(
      "SELECT id, reward FROM battles WHERE account = ? AND paid = 0 AND reward > 0 AND outcome IN (?, ?)"
      " ORDER BY outcome DESC, id DESC LIMIT 1",
      call.account, static_cast<std::int64_t>(Outcome::none), static_cast<std::int64_t>(Outcome::attack_won));
  if (!battle.next()) return 0;
  call.db.run("UPDATE battles SET paid = 1 WHERE id = ?", battle.number(0));
  return std::clamp<std::int64_t>(claimed, 0, battle.number(1));
}

}  // namespace parvaz
