#include "server/actions/actions.hpp"

namespace parvaz {

using nlohmann::json;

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
  json answer = success(base_and_battle_records(call, owner));
  SqlRows row = call.db.query("SELECT name, avatar_id FROM accounts WHERE id = ?", owner);
  row.next();
  answer["mine"] = owner == call.account;
  answer["owner"] = {{"id", owner}, {"name", row.text(0)}, {"avatar_id", row.number(1)}};
  return answer;
}

json serve_user_medal(ServerCall& call) {
  const json base = base_and_battle_records(call, call.account).at("base");
  return success({{"CourageMedal", base.at("courage_medal")}, {"DefenseMedal", base.at("defense_medal")}});
}

// The layout is stored as it comes, unread.
json serve_base_save(ServerCall& call) {
  call.db.run("UPDATE bases SET city_info = ?, level_city = ? WHERE account = ?", call.form.text("city_info"),
              call.form.number("level_city"), call.account);
  return success({{"base", base_and_battle_records(call, call.account).at("base")}});
}

}  // namespace parvaz
