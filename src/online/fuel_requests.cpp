/*
 * Sends the three fuel requests and turns their answers into shared state. Each answer passes
 * through one reader, which checks the whole fuel block before it writes the wallet and the
 * prediction's starting values. A purchase also carries the queued coin events, so it holds the
 * sync lock from sending until its answer or its timeout. Callers follow the outcome through the
 * status in each request's slot.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "online/fuel.hpp"
#include "online/sync.hpp"
#include "online/unique_number.hpp"

namespace parvaz {
namespace {

// Beyond these a block is nonsense; within them, a price cannot overflow.
constexpr int most_units = 10'000;
// 10,000 units at 100,000 coins make 1,000,000,000, which an int holds.
constexpr int highest_unit_price = 100'000;

// Only a pack that is not full has to name its amount and price. `unit` and `min_price` may be
// absent and keep their defaults, but a malformed one spoils the whole block.
FuelPack read_pack(JsonView pack, StrictReader& reader) {
  FuelPack read{.id = reader.need(pack["id"].text()), .full = pack["full"].flag().value_or(false)};
  if (!read.full) {
    read.amount = reader.need(pack["amount"].whole(0, most_units));
    read.price = reader.need(pack["price"].whole());
  }
  if (pack["unit"].exists()) read.unit = reader.need(pack["unit"].whole(0, highest_unit_price));
  if (pack["min_price"].exists()) read.min_price = reader.need(pack["min_price"].whole());
  return read;
}

// True when the answer carried a sound fuel block. Refusals carry one too.
bool fuel_apply_response(Game& game, const ApiAnswer& answer) {
  // The block is either the member `fuel` or the answer itself.
  const JsonView block = answer["fuel"].is_record() ? answer["fuel"] : answer.body;
  StrictReader reader;
  const int amount = reader.need(block["amount"].whole(0, most_units));
  const int tank_size = reader.need(block["max"].whole(1, most_units));
  const int cost = reader.need(block["cost"].whole(0, most_units));
  const double regen_sec = reader.need(block["regen_sec"].number(0));
  const double next_in = reader.need(block["next_in"].number(0));
  std::vector<FuelPack> packs;
  for (const JsonView pack : block["packs"].items()) packs.push_back(read_pack(pack, reader));
  // Nothing has been written up to here, so a bad block leaves the last good one in force.
  if (!reader.sound()) return false;

  AccountFuel& fuel = fuel_init(game);
  Wallet& wallet = game.state<Wallet>();
  fuel.fuel_srv = wallet.fuel = amount;
  wallet.fuel_max = tank_size;
  fuel.fuel_cost = cost;
  // The server may send 0; at least one second is kept for a unit.
  fuel.fuel_regen_sec = std::max(1.0, regen_sec);
  fuel.fuel_next_in = next_in;
  fuel.fuel_recv_ms = game.clock.milliseconds();
  fuel.fuel_known = true;
  // Without a `packs` array the known packs stay; an empty array empties the shop.
  if (block["packs"].is_array()) fuel.fuel_packs = std::move(packs);
  return true;
}

// "fuel_status" and "battle_start" are answered alike.
void ask_for_block(Game& game, FuelRequest& slot, const char* action, const FormFields& params) {
  if (!game.state<Account>().ready()) {
    slot.status = FuelStatus::error;
    return;
  }
  slot.status = FuelStatus::pending;
  slot.request = SendApiRequest(game, action, params, [&game, &slot, action](const ApiAnswer& answer) {
    log_info("[FUEL] {} -> {}", action, answer.outcome());
    // The block is applied before success is tested, so a refusal corrects the shown fuel too.
    // Success needs both a sound block and a positive answer.
    if (fuel_apply_response(game, answer) && answer.succeeded()) {
      slot.status = FuelStatus::success;
    } else {
      slot.status = answer.error() == "no_fuel" ? FuelStatus::no_fuel : FuelStatus::error;
    }
  });
}

FuelStatus purchase_outcome(const ApiAnswer& answer) {
  const std::string outcome = answer.outcome();
  if (answer.succeeded()) return FuelStatus::success;
  if (outcome == "no_coins") return FuelStatus::no_coins;
  if (outcome == "fuel_full") return FuelStatus::fuel_full;
  if (outcome == "over_max") return FuelStatus::over_max;
  return FuelStatus::error;
}

FuelStatus apply_purchase_answer(Game& game, const ApiAnswer& answer,
                                 std::span<const std::string> sent_events) {
  const FuelStatus outcome = purchase_outcome(answer);
  const std::optional<int> coins = answer["coins"].whole(-largest_number);
  // Coins that are present but unreadable reject the answer before its fuel block is touched.
  // Absent coins are fine.
  if (!coins && answer["coins"].exists()) return FuelStatus::error;
  // A refusal keeps its own reason without a block, but a success without one counts as an error
  // and leaves coins and events alone.
  if (!fuel_apply_response(game, answer)) return answer.succeeded() ? FuelStatus::error : outcome;

  // Events leave the queue only together with a balance that holds them.
  if (coins && outcome != FuelStatus::error) {
    if (answer["events_applied"].exists()) coin_queue_clear_synced(game, sent_events);
    coin_adopt_balance(game, *coins);
  }
  return outcome;
}

}  // namespace

void fuel_refresh(Game& game) {
  FuelRequest& refresh = fuel_init(game).refresh;
  // An open refresh is left to finish, unlike a battle start, which is sent anew.
  if (!refresh.request.pending()) ask_for_block(game, refresh, "fuel_status", {});
}

void fuel_battle_start(Game& game, std::int64_t opponent_id) {
  ask_for_block(game, fuel_init(game).battle_start, "battle_start",
                {{"opponent_id", std::to_string(opponent_id)}});
}

bool fuel_buy(Game& game, std::string_view pack_id) {
  FuelRequest& purchase = fuel_init(game).purchase;
  AccountSync& sync = game.state<AccountSync>();
  // The open purchase keeps its status, so a second tap does not disturb it.
  if (purchase.request.pending()) return false;
  const bool account_ready = game.state<Account>().ready();
  if (!account_ready || sync.sync_in_progress()) {
    purchase.status = account_ready ? FuelStatus::busy : FuelStatus::error;
    return false;
  }

  // Locked before the batch is taken, so that a sync does not carry the same events meanwhile.
  sync.lock(CoinCarrier::fuel_purchase, game.clock.milliseconds());
  CoinBatch events = coin_queue_batch(game);
  const FormFields params{{"pack_id", std::string(pack_id)},
                          {"purchase_id", fmt::format("fb{}_{}", game.clock.utc(), unique_number())},
                          {"coin_events", std::move(events.json)}};
  purchase.status = FuelStatus::pending;
  // The ids travel with the callback, so that events queued after sending are not cleared by this
  // answer.
  purchase.request =
      SendApiRequest(game, "fuel_buy", params, [&, sent = std::move(events.ids)](const ApiAnswer& answer) {
        log_info("[FUEL] fuel_buy -> {}", answer.outcome());
        // Any answer frees the lock, refusals included; otherwise later purchases would stay
        // `busy`.
        sync.unlock(CoinCarrier::fuel_purchase);
        purchase.status = apply_purchase_answer(game, answer, sent);
      });
  return true;
}

void fuel_buy_timeout(Game& game) {
  FuelRequest& purchase = fuel_init(game).purchase;
  // Once the answer has come, a late timeout must not overwrite its status or release a lock that
  // is no longer this purchase's.
  if (!purchase.request.pending()) return;
  purchase.request.cancel();
  // The events it carried are not cleared here and remain queued.
  purchase.status = FuelStatus::error;
  game.state<AccountSync>().unlock(CoinCarrier::fuel_purchase);
}

}  // namespace parvaz
