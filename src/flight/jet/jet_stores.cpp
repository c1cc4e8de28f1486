/*
 * Moves weapon, flare and boost counts between the shop, the fleet's levels and the `Loadout` that
 * the jet flies with. Purchases are taken out of their store as they are read, so each is used for
 * one flight. A boost replaces a stock, while shop extras add to it.
 */
#include "flight/jet/jet_stores.hpp"

#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "flight/jet/jet.hpp"

namespace parvaz {
namespace {

// By `air_select`. The jets beyond these keep what they have.
using OlderJetTable = std::array<int, 9>;
constexpr OlderJetTable heavy_bombs{0, 0, 0, 1, 1, 2, 2, 3, 3};
constexpr OlderJetTable flares_after_landing{5, 8, 10, 13, 14, 15, 15, 16, 18};

void fill_from(const OlderJetTable& table, Game& game, int& stock) {
  // A negative `air_select` turns into a huge row, so it fails the size test just as 9 and above
  // do.
  const auto row = static_cast<std::size_t>(game.state<Fleet>().air_select);
  if (row < table.size()) stock = table[row];
}

const PerWeapon<int>& selected_levels(Game& game) {
  const Fleet& fleet = game.state<Fleet>();
  return fleet[fleet.jet_get_selected_config()].levels;
}

}  // namespace

void clear_stores(Loadout& loadout) {
  loadout.restock({});
  loadout.speed_p = loadout.joonn = loadout.number_flare = loadout.air_select1 = 0;
}

void load_heavy_bombs(Game& game) {
  fill_from(heavy_bombs, game, game.state<Loadout>().bomb_fader);
}

void take_weapon_boost(Loadout& loadout) {
  const std::optional<WeaponBoost> boost = std::exchange(loadout.weapon_boost_pending, std::nullopt);
  if (!boost) return;
  // A weapon without a value in the boost keeps its stock. One with a value is replaced even by
  // less: 4 with a boost of 2 becomes 2.
  loadout.number_terbar = boost->number_terbar.value_or(loadout.number_terbar);
  loadout.number_racket1 = boost->number_racket1.value_or(loadout.number_racket1);
  loadout.number_bomb1 = boost->number_bomb1.value_or(loadout.number_bomb1);
  loadout.number_hdraket = boost->number_hdraket.value_or(loadout.number_hdraket);
}

void take_shop_extras(Game& game) {
  Loadout& loadout = game.state<Loadout>();
  const SortieExtras extras = std::exchange(game.state<SortieExtras>(), {});
  loadout.number_bomb1 += extras.number_bobm_temp;
  loadout.number_racket1 += extras.number_rackt_temp;
  loadout.number_hdraket += extras.number_hdraket_temp;
  loadout.bomb_khosh += extras.number_bobm_kh_temp;
}

void rearm(Game& game) {
  Loadout& loadout = game.state<Loadout>();
  // Saved across the call below, so whatever that does to the flares is undone. Then `air_select`
  // 3 gets 13 flares from the table, and 9 keeps what was left.
  const int flares_left = loadout.number_flar;
  jet_apply_selected_loadout(game);
  loadout.number_flar = flares_left;
  fill_from(flares_after_landing, game, loadout.number_flar);
}

void take_supply_crate(Jet& jet, Instance& crate) {
  // A wrecked jet gets nothing and leaves the crate where it is.
  if (jet.joon <= 0) return;
  jet.loadout.restock(selected_levels(jet.game));
  play_sfx(jet.game, "buy_sound2_sp"_sound, 10);
  crate.destroy();
}

}  // namespace parvaz
