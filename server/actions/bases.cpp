#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base_rules.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// What a new player's base holds: five main buildings on the ground of the editor, worth little, since
// pieces taken away are refunded.
constexpr std::string_view starter_base =
    "T_10:260:1372:1.2:*M_5:480:1376:1:*M_2:760:1364:1.6:*M_6:1040:1376:1:*M_2:1320:1364:1.6:*"
    "M_2:1600:1364:1.6:*T_10:1820:1372:-1.2:*";

constexpr std::int64_t reward_per_level = 6 * 4;  // a multiple of 6, so that a third and a half are whole
constexpr std::int64_t least_reward = 6 * 20;

BaseWorth worth_of(std::string_view city_info) {
  return base_worth(read_base_layout(city_info).records);
}

// A base that its owner has never built is given the starter one.
void give_starter_base(ServerCall& call, std::int64_t account) {
  call.db.run("UPDATE bases SET city_info = ?, level_city = ? WHERE account = ? AND city_info = ''",
              std::string(starter_base), static_cast<std::int64_t>(worth_of(starter_base).level), account);
}

std::string stored_layout(ServerCall& call) {
  SqlRows row = call.db.query("SELECT city_info FROM bases WHERE account = ?", call.account);
  return row.next() ? row.text(0) : std::string{};
}

}  // namespace

std::int64_t base_reward(std::int64_t level_city) {
  return std::max(least_reward, reward_per_level * level_city);
}

json base_and_battle_records(ServerCall& call, std::int64_t account) {
  SqlRows row = call.db.query(
      "SELECT city_info, level_city, defense_medal, courage_medal, template_id, air_score, wins, losses"
      " FROM bases WHERE account = ?",
      account);
  if (!row.next()) throw Refusal{"not_found"};
  return {{"base",
           {{"city_info", row.text(0)},
            {"level_city", row.number(1)},
            {"defense_medal", row.number(2)},
            {"courage_medal", row.number(3)},
            {"template_id", row.number(4)}}},
          {"battle", {{"air_score", row.number(5)}, {"wins", row.number(6)}, {"losses", row.number(7)}}}};
}

// A `target` of 0, or none, means the caller's own base.
json serve_base_get(ServerCall& call) {
  const std::int64_t target = call.form.has("target") ? call.form.number("target") : 0;
  const std::int64_t owner = target == 0 ? call.account : target;
  if (owner == call.account) give_starter_base(call, owner);
  json answer = success(base_and_battle_records(call, owner));
  SqlRows row = call.db.query("SELECT name, avatar_id FROM accounts WHERE id = ?", owner);
  row.next();
  answer["mine"] = owner == call.account;
  answer["owner"] = {{"id", owner}, {"name", row.text(0)}, {"avatar_id", row.number(1)}};
  return answer;
}

// Only a layout that the editor could have made is stored, since other players' devices will build it and
// its attackers are paid by its level, which is the server's own sum and not the `level_city` sent. The
// layout and its price are settled together: the base's gain in value is charged, or its loss refunded, in
// the same transaction, so a save whose answer was lost has been paid for, and a repeated one changes
// nothing.
json serve_base_save(ServerCall& call) {
  const std::string& city_info = call.form.text("city_info");
  if (city_info.size() > base_layout_longest_text) throw Refusal{"too_large"};
  const BaseLayout layout = read_base_layout(city_info);
  if (layout.skipped > 0 || base_fault(layout.records) != BaseFault::none) throw Refusal{"bad_layout"};

  const BaseWorth worth = base_worth(layout.records);
  const std::int64_t gained = worth.price - worth_of(stored_layout(call)).price;
  if (gained != 0) {
    const std::int64_t saves = call.db.number(
        "SELECT count(*) FROM coin_events WHERE account = ? AND substr(id, 1, ?) = ?", call.account,
        static_cast<std::int64_t>(base_price_event_prefix.size()), std::string(base_price_event_prefix));
    count_coin_event(call, fmt::format("{}{}", base_price_event_prefix, saves + 1), -gained,
                     gained > 0 ? "base_build" : "base_refund");
  }
  call.db.run("UPDATE bases SET city_info = ?, level_city = ? WHERE account = ?", city_info,
              static_cast<std::int64_t>(worth.level), call.account);
  return success(
      {{"base", base_and_battle_records(call, call.account).at("base")}, {"coins", coin_balance(call)}});
}

void keep_bases_to_rules(Database& db) {
  SqlTransaction transaction(db);
  std::vector<std::pair<std::int64_t, std::string>> bases;
  for (SqlRows base = db.query(
           "SELECT account, city_info FROM bases WHERE account IN (SELECT account FROM bases_to_rule)");
       base.next();) {
    bases.emplace_back(base.number(0), base.text(1));
  }
  for (const auto& [account, city_info] : bases) {
    const std::vector<BaseRecord> kept = keep_to_base_rules(read_base_layout(city_info).records);
    // A base that no editor could have made, and that keeping to the rules cannot mend, makes way for the
    // starter base.
    const bool whole = base_fault(kept) == BaseFault::none;
    db.run("UPDATE bases SET city_info = ?, level_city = ? WHERE account = ?",
           whole ? write_base_layout(kept) : std::string{},
           whole ? std::int64_t{base_worth(kept).level} : std::int64_t{1}, account);
  }
  db.run("DELETE FROM bases_to_rule");
  transaction.commit();
}

json serve_user_medal(ServerCall& call) {
  const json base = base_and_battle_records(call, call.account).at("base");
  return success({{"CourageMedal", base.at("courage_medal")}, {"DefenseMedal", base.at("defense_medal")}});
}

}  // namespace parvaz
