/*
 * Moves the player's balance, second counter and fuel between the shared Wallet and two save
 * files, one for coins and one for fuel. Loading replaces the whole Wallet, while load_coin
 * refreshes the balance alone and has the best score reloaded.
 */
#include "core/wallet.hpp"

#include <algorithm>
#include <charconv>

#include "core/save_files.hpp"
#include "core/single_value.hpp"

namespace parvaz {
namespace {

constexpr std::string_view coin_file = "457_qsu30.dat";
constexpr std::string_view second_counter_key = "Damage_su_25";
constexpr std::string_view fuel_file = "fuel.dat";
constexpr std::string_view fuel_key = "fuel";

// Used both for the defaults at loading and for saving, so the two agree on the keys.
SaveRecord coin_record(const Wallet& wallet) {
  return SaveRecord{}.set(decoy_key, wallet.coin1).set(second_counter_key, wallet.coin2);
}

// A balance stored as digits still counts: nobody should lose coins over its type.
int stored_balance(const SaveRecord& stored, int fallback) {
  const std::string digits = stored.text(decoy_key);
  int balance = stored.whole(decoy_key, fallback);
  // from_chars leaves the balance as it was if no number can be parsed, so the result of whole()
  // stands.
  std::from_chars(digits.data(), digits.data() + digits.size(), balance);
  return balance;
}

}  // namespace

void load_wallet(Game& game) {
  const Wallet fresh;
  const SaveRecord stored = read_or_create(game, coin_file, with_filler(coin_record(fresh)));
  // fuel_max is not stored and returns to its default of 100.
  game.state<Wallet>() = {
      .coin1 = stored_balance(stored, fresh.coin1),
      .coin2 = stored.whole(second_counter_key, fresh.coin2),
      .fuel = read_or_create(game, fuel_file, fuel_key, fresh.fuel_max),
  };
}

void save_coins(Game& game, int withheld) {
  Wallet kept = game.state<Wallet>();
  // Works on a copy: the balance in play keeps the withheld coins, and the saved one never falls
  // below 0.
  kept.coin1 = std::max(0, kept.coin1 - withheld);
  game.saves.write(coin_file, with_both_fillers(coin_record(kept)));
}

void save_fuel(Game& game) {
  save_single_value(game, fuel_file, fuel_key, game.state<Wallet>().fuel);
}

void load_coin(Game& game) {
  auto& wallet = game.state<Wallet>();
  wallet.coin1 = stored_balance(read_or_empty(game, coin_file), wallet.coin1);
  reload_best_score(game);
}

}  // namespace parvaz
