/*
 * Each purchase checks ownership or level first, then pays through `pay`, and changes the fleet
 * only once the coins are spent. The changed fleet is saved before the backup is pushed, so a
 * refusal leaves fleet and files as they were.
 */
#include "hangar/purchases.hpp"

#include <algorithm>
#include <string>

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "online/backup.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr Vec2 no_coins_notice_at{201, 480};
constexpr double till_sound_priority = 10;
constexpr int coin2_per_jet = 3;

bool pay(Game& game, int price, const std::string& reason) {
  if (!coin_spend(game, price, reason)) {
    game.world.ensure(Kind::masage_coin, no_coins_notice_at);
    return false;
  }
  play_sfx(game, "buy_sound2_sp"_sound, till_sound_priority);
  return true;
}

}  // namespace

bool jet_buy(Game& game, const JetConfig& jet) {
  auto& fleet = game.state<Fleet>();
  // An owned jet stops the test before `pay`, so it costs nothing and raises no notice.
  if (fleet.jet_is_owned(jet) || !pay(game, jet.price, "buy_jet_" + std::to_string(jet.id))) return false;

  auto& wallet = game.state<Wallet>();
  // Held at zero: a balance of 2 less 3 becomes 0.
  wallet.coin2 = std::max(0, wallet.coin2 - coin2_per_jet);
  fleet[jet].owned = true;
  save_all_aircraft(game);
  jet_save_global_progress(game, jet);
  backup_push(game);
  game.world.restart_room();
  return true;
}

bool jet_weapon_upgrade(Game& game, const JetConfig& jet, WeaponKey key) {
  auto& fleet = game.state<Fleet>();
  const JetWeapon& weapon = jet.weapons[key];
  // A reference into the fleet, so the increment below is what gets saved; the price is worked out
  // from the level before it.
  int& level = fleet[jet].levels[key];
  if (!fleet.jet_is_owned(jet) || level >= weapon.max_level) return false;
  if (!pay(game, jet_weapon_cost(weapon, level), "upgrade_weapon_" + level_var(jet, key))) return false;

  ++level;
  save_all_aircraft(game);
  backup_push(game);
  return true;
}

}  // namespace parvaz
