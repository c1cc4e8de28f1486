// The battles that the server has started. A battle start opens one against its rival; a report counts
// against one, once; a won attack is paid once, up to what the rival's base was worth when the attack began.
// A request alone proves nothing: it only settles what was opened.
#include <algorithm>
#include <optional>

#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// A duel's clock ends nothing and its jet may land to refuel, an attack may be held while the game is away
// and the end screens wait for their buttons: a battle is as long as its player makes it. Each one costs its
// fuel, so a report or a reward may come as long as the battle is kept.
constexpr std::int64_t battles_kept = 7 * 86'400;  // seconds

// The attack's intro counts six seconds down before the jet is placed, and only then can a target fall: no
// attack is won sooner after its start.
constexpr std::int64_t quickest_attack = 6;  // seconds

// `older_none` is a battle that the older search opened, which costs nothing: an account holds one such
// battle not yet reported nor paid, the one against the rival last found.
enum class Outcome : std::int64_t { none, attack_won, attack_lost, duel, older_none };

std::int64_t code(Outcome outcome) {
  return static_cast<std::int64_t>(outcome);
}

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

// The latest attack of the caller on that rival that waits for its report, begun long enough ago to have
// been won; or with no rival, the latest duel that waits for its report.
std::optional<std::int64_t> battle_to_report(ServerCall& call, std::optional<std::int64_t> rival) {
  SqlRows battle = rival ? call.db.query(
                               "SELECT id FROM battles WHERE account = ? AND rival = ? AND outcome IN (?, ?)"
                               " AND started BETWEEN ? AND ? ORDER BY id DESC LIMIT 1",
                               call.account, *rival, code(Outcome::none), code(Outcome::older_none),
                               call.now - battles_kept, call.now - quickest_attack)
                         : call.db.query(
                               "SELECT id FROM battles WHERE account = ? AND rival >= ? AND outcome = ?"
                               " AND started >= ? ORDER BY id DESC LIMIT 1",
                               call.account, first_duel_bot_id, code(Outcome::none), call.now - battles_kept);
  if (!battle.next()) return std::nullopt;
  return battle.number(0);
}

void settle(ServerCall& call, std::int64_t battle, Outcome outcome) {
  call.db.run("UPDATE battles SET outcome = ? WHERE id = ?", code(outcome), battle);
}

}  // namespace

void open_battle(ServerCall& call, std::int64_t rival, BattleOpener opener) {
  call.db.run("DELETE FROM battles WHERE account = ? AND started < ?", call.account, call.now - battles_kept);
  if (opener == BattleOpener::older_search) {
    call.db.run("DELETE FROM battles WHERE account = ? AND outcome = ? AND paid = 0", call.account,
                code(Outcome::older_none));
  }
  if (rival == call.account) return;
  if (const std::optional<std::int64_t> reward = reward_of_rival(call, rival)) {
    const Outcome none = opener == BattleOpener::older_search ? Outcome::older_none : Outcome::none;
    call.db.run("INSERT INTO battles (account, rival, started, reward, outcome) VALUES (?, ?, ?, ?, ?)",
                call.account, rival, call.now, *reward, code(none));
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

// The victory screen pays as its report goes out, and either may arrive first, so a won attack is paid
// whether it was reported or not yet; one reported lost, or a duel, is never paid. Rewards may also wait
// together for a sync, in any order: each goes to the battle whose reward covers it most closely, else to the
// richest one, and between equals to a won one, the latest.
std::int64_t attack_payout(ServerCall& call, std::int64_t claimed) {
  SqlRows battle = call.db.query(
      "SELECT id, reward FROM battles WHERE account = ? AND paid = 0 AND reward > 0 AND outcome IN (?, ?, ?)"
      " AND started <= ? ORDER BY reward >= ? DESC, CASE WHEN reward >= ? THEN reward ELSE -reward END,"
      " outcome = ? DESC, id DESC LIMIT 1",
      call.account, code(Outcome::none), code(Outcome::attack_won), code(Outcome::older_none),
      call.now - quickest_attack, claimed, claimed, code(Outcome::attack_won));
  if (!battle.next()) return 0;
  call.db.run("UPDATE battles SET paid = 1 WHERE id = ?", battle.number(0));
  return std::clamp<std::int64_t>(claimed, 0, battle.number(1));
}

}  // namespace parvaz
