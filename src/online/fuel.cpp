/*
 * Predicts the fuel between two reports from a base amount and the time passed since it arrived,
 * and works out waiting times and pack prices. `fuel_srv`, `fuel_next_in` and `fuel_recv_ms`
 * belong together and describe one moment; predicting only reads them.
 */
#include "online/fuel.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/room_history.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

double seconds_since_block(Game& game) {
  const std::int64_t arrival_ms = fuel_init(game).fuel_recv_ms;
  return static_cast<double>(game.clock.milliseconds() - arrival_ms) / 1000;
}

}  // namespace

// The first call takes its base from the wallet, so the wallet's fuel must be loaded by then.
AccountFuel& fuel_init(Game& game) {
  AccountFuel& fuel = game.state<AccountFuel>();
  if (!fuel.fuel_ready) {
    fuel.fuel_ready = true;
    fuel.fuel_srv = game.state<Wallet>().fuel;
    fuel.fuel_recv_ms = game.clock.milliseconds();
  }
  return fuel;
}

int fuel_predicted(Game& game) {
  const AccountFuel& fuel = fuel_init(game);
  const double overdue = seconds_since_block(game) - fuel.fuel_next_in;
  // With 60 seconds to the next unit and 300 between units, 59 seconds give 0, 60 give 1 and 360
  // give 2.
  const double gained = overdue < 0 ? 0 : 1 + std::floor(overdue / fuel.fuel_regen_sec);
  return static_cast<int>(std::min<double>(game.state<Wallet>().fuel_max, fuel.fuel_srv + gained));
}

void fuel_tick(Game& game) {
  game.state<Wallet>().fuel = fuel_predicted(game);
}

double fuel_seconds_to_next(Game& game) {
  const AccountFuel& fuel = fuel_init(game);
  const double left = fuel.fuel_next_in - seconds_since_block(game);
  if (left > 0) return left;
  // The 0.001 makes a unit due right now count as gained: 0 left gives a full 300, not 0.
  return left + fuel.fuel_regen_sec * std::ceil((0.001 - left) / fuel.fuel_regen_sec);
}

double fuel_seconds_to_afford(Game& game) {
  const AccountFuel& fuel = fuel_init(game);
  const int missing_units = fuel.fuel_cost - fuel_predicted(game);
  if (missing_units <= 0) return 0;
  // Three missing units take the current wait plus two full intervals.
  return fuel_seconds_to_next(game) + (missing_units - 1) * fuel.fuel_regen_sec;
}

std::string fuel_fmt_time(double seconds) {
  // Rounded up, so 0.2 seconds still show as 00:01; 3661 become 1:01:01.
  const auto whole = static_cast<std::int64_t>(std::max(0.0, std::ceil(seconds)));
  const std::string within_hour = fmt::format("{:02}:{:02}", whole % 3600 / 60, whole % 60);
  return whole < 3600 ? within_hour : fmt::format("{}:{}", whole / 3600, within_hour);
}

int fuel_pack_price(const FuelPack& pack, int missing_units) {
  // At 10 a unit and a minimum of 50, 3 missing units cost 50 and 8 cost 80.
  return pack.full ? std::max(pack.min_price, missing_units * pack.unit) : pack.price;
}

void fuel_add(Game& game, int units) {
  fuel_init(game);
  Wallet& wallet = game.state<Wallet>();
  wallet.fuel = std::clamp(wallet.fuel + units, 0, wallet.fuel_max);
  save_fuel(game);
}

bool fuel_spend(Game& game, int units) {
  if (game.state<Wallet>().fuel < units) return false;
  fuel_add(game, -units);
  return true;
}

void fuel_shop_open(Game& game) {
  if (game.world.room() != Room::room_fuel_shop) go_to_room(game, Room::room_fuel_shop);
}

}  // namespace parvaz
