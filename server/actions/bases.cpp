#include "core/base_layout.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t highest_base_level = 10'000;

// What a new player's base holds: five main buildings on the ground of the editor, worth little, since
// pieces taken away are refunded.
constexpr std::string_view starter_base =
    "T_10:260:1372:1.2:*M_5:480:1376:1:*M_2:760:1364:1.6:*M_6:1040:1376:1:*M_2:1320:1364:1.6:*"
    "M_2:1600:1364:1.6:*T_10:1820:1372:-1.2:*";
constexpr int starter_level = 2 + 2 + 2 + 2 + 2;

// A base that its owner has never built is given the starter one.
void give_starter_base(ServerCall& call, std::int64_t account) {
  call.db.run("UPDATE bases SET city_info = ?, level_city = ? WHERE account = ? AND city_info = ''",
              std::string(starter_base), starter_level, account);
}

}  // namespace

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

// The layout is stored only when every record of it is one of the pieces, with sound numbers and within
// bounds, since other players' devices will build it.
json serve_base_save(ServerCall& call) {
  const std::string& city_info = call.form.text("city_info");
  const std::int64_t level = call.form.number("level_city", 0, highest_base_level);
  if (city_info.size() > base_layout_longest_text) throw Refusal{"too_large"};
  const BaseLayout layout = read_base_layout(city_info);
  if (layout.skipped > 0 || layout.records.empty()) {
    throw Refusal{"bad_layout"};
  }
  call.db.run("UPDATE bases SET city_info = ?, level_city = ? WHERE account = ?", city_info, level,
              call.account);
  return success({{"base", base_and_battle_records(call, call.account).at("base")}});
}

json serve_user_medal(ServerCall& call) {
  const json base = base_and_battle_records(call, call.account).at("base");
  return success({{"CourageMedal", base.at("courage_medal")}, {"DefenseMedal", base.at("defense_medal")}});
}

}  // namespace parvaz
