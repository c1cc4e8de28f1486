// Fuel, the entry ticket of online battles. The server owns it; the device predicts it between answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.hpp"

namespace parvaz {

class Game;

struct FuelPack {
  std::string id;
  int amount = 0;  // units
  int price = 0;   // coins
  // The pack that fills the tank costs `unit` coins for each missing unit, and `min_price` at least.
  bool full = false;
  int unit = 20;
  int min_price = 0;
};

enum class FuelStatus { idle, pending, busy, success, no_fuel, no_coins, fuel_full, over_max, error };

// A status keeps its last value until the next request of its kind.
struct FuelRequest {
  FuelStatus status = FuelStatus::idle;
  HttpRequest request;
};

// Shared state: the server's last fuel block. Reach it through `fuel_init`. The predicted amount and the
// tank's size are the wallet's `fuel` and `fuel_max`.
struct AccountFuel {
  bool fuel_ready = false;
  bool fuel_known = false;  // a block has arrived in this run; until then, let the server decide
  int fuel_srv = 0;         // the amount in that block
  int fuel_cost = 10;       // of one battle
  double fuel_regen_sec = 180;
  double fuel_next_in = 0;  // seconds from the block's arrival to the next unit
  std::int64_t fuel_recv_ms = 0;
  std::vector<FuelPack> fuel_packs{{.id = "p20", .amount = 20, .price = 500},
                                   {.id = "p50", .amount = 50, .price = 1100},
                                   {.id = "full", .full = true, .unit = 20, .min_price = 100}};

  FuelRequest refresh;
  FuelRequest battle_start;
  FuelRequest purchase;
};

// The state, with its prediction started from the wallet on the first call of a run.
AccountFuel& fuel_init(Game& game);

int fuel_predicted(Game& game);
// Copies the prediction into the wallet; the screens that show fuel call it every frame.
void fuel_tick(Game& game);
// Always above 0.
double fuel_seconds_to_next(Game& game);
// Until a battle can be paid for; 0 when it can.
double fuel_seconds_to_afford(Game& game);

// "01:00", or "1:02:05" from an hour on.
std::string fuel_fmt_time(double seconds);
int fuel_pack_price(const FuelPack& pack, int missing_units);

// The three requests end in `error` at once unless the account is ready.
void fuel_refresh(Game& game);
// Asks the server to take the fuel of one battle. A second call replaces the first.
void fuel_battle_start(Game& game, std::int64_t opponent_id);
// True when the purchase was sent. During a sync it is `busy`.
bool fuel_buy(Game& game, std::string_view pack_id);
// Gives up an open purchase. If the server made it after all, the next sync and refresh show that.
void fuel_buy_timeout(Game& game);

// Changes on this device alone, with the fuel file; the next block overrules them.
void fuel_add(Game& game, int units);
bool fuel_spend(Game& game, int units);

void fuel_shop_open(Game& game);

}  // namespace parvaz
