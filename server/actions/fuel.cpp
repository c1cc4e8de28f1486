#include <algorithm>

#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t tank_units = 100;
constexpr std::int64_t units_per_battle = 10;
constexpr std::int64_t seconds_per_unit = 180;

struct FixedPack {
  std::string_view id;
  std::int64_t units;
  std::int64_t price;
};
constexpr FixedPack fixed_packs[] = {{"p20", 20, 500}, {"p50", 50, 1100}};

// The pack that fills the tank is priced by what is missing.
constexpr std::string_view fill_pack_id = "full";
constexpr std::int64_t fill_price_per_unit = 20;
constexpr std::int64_t fill_lowest_price = 100;

struct StoredFuel {
  std::int64_t amount;
  std::int64_t since;  // when the unit now dripping in began
};

// The account's fuel as of now, with what has dripped in since it was stored.
StoredFuel load_fuel(ServerCall& call) {
  SqlRows row = call.db.query("SELECT amount, since FROM fuel WHERE account = ?", call.account);
  if (!row.next()) return {tank_units, call.now};
  const std::int64_t since = std::min(row.number(1), call.now);  // the clock may have been set back
  const std::int64_t gained = (call.now - since) / seconds_per_unit;
  const std::int64_t amount = row.number(0) + gained;
  if (amount >= tank_units) return {tank_units, call.now};
  return {amount, since + gained * seconds_per_unit};
}

void change_fuel(ServerCall& call, const StoredFuel& fuel, std::int64_t units) {
  call.db.run("INSERT OR REPLACE INTO fuel VALUES (?, ?, ?)", call.account, fuel.amount + units, fuel.since);
}

json with_fuel_block(ServerCall& call, json answer) {
  json packs = json::array();
  for (const FixedPack& pack : fixed_packs) {
    packs.push_back({{"id", pack.id}, {"amount", pack.units}, {"price", pack.price}, {"full", false}});
  }
  packs.push_back({{"id", fill_pack_id},
                   {"amount", 0},
                   {"price", 0},
                   {"full", true},
                   {"unit", fill_price_per_unit},
                   {"min_price", fill_lowest_price}});

  const StoredFuel fuel = load_fuel(call);
  answer["fuel"] = {{"amount", fuel.amount},
                    {"max", tank_units},
                    {"cost", units_per_battle},
                    {"regen_sec", seconds_per_unit},
                    {"next_in", fuel.amount < tank_units ? fuel.since + seconds_per_unit - call.now : 0},
                    {"packs", packs}};
  return answer;
}

FixedPack find_pack(std::string_view id, std::int64_t missing_units) {
  if (id == fill_pack_id) {
    return {fill_pack_id, missing_units, std::max(fill_lowest_price, missing_units * fill_price_per_unit)};
  }
  for (const FixedPack& pack : fixed_packs) {
    if (pack.id == id) return pack;
  }
  throw Refusal{"unknown_pack"};
}

json buy_pack(ServerCall& call) {
  const StoredFuel fuel = load_fuel(call);
  const std::int64_t missing_units = tank_units - fuel.amount;
  const FixedPack pack = find_pack(call.form.text("pack_id"), missing_units);
  const std::string event_id = "fuel:" + identifier(call.form.text("purchase_id"));

  if (coin_event_counted(call, event_id)) return success();
  if (missing_units == 0) return failure("fuel_full");
  if (pack.units > missing_units) return failure("over_max");
  if (coin_balance(call) < pack.price) return failure("no_coins");
  count_coin_event(call, event_id, -pack.price, "fuel_buy");
  change_fuel(call, fuel, pack.units);
  return success();
}

}  // namespace

json serve_fuel_status(ServerCall& call) {
  return with_fuel_block(call, success());
}

// Whoever the rival is, the battle costs the same; it is the one that a report and a reward may then name.
json serve_battle_start(ServerCall& call) {
  const std::int64_t rival = call.form.number("opponent_id", -largest_field_number);
  const StoredFuel fuel = load_fuel(call);
  if (fuel.amount < units_per_battle) return with_fuel_block(call, failure("no_fuel"));
  change_fuel(call, fuel, -units_per_battle);
  open_battle(call, rival, BattleOpener::battle_start);
  return with_fuel_block(call, success());
}

// The coin events that came along count even when the purchase is turned down.
json serve_fuel_buy(ServerCall& call) {
  const std::size_t events = count_sent_coin_events(call);
  json answer = buy_pack(call);
  answer["events_applied"] = events;
  answer["coins"] = coin_balance(call);
  return with_fuel_block(call, std::move(answer));
}

}  // namespace parvaz
