/*
 * Fills the sortie's stocks from the upgrade levels of the selected jet. The loadout holds copies,
 * so what a battle uses up never lowers the levels in the fleet.
 */
#include "battle/loadout.hpp"

#include "core/fleet.hpp"
#include "engine/game.hpp"

namespace parvaz {

int Loadout::number_missile_c() const {
  return number_bomb1 + number_racket1 + number_hdraket + bomb_khosh + number_multi + number_gbomb +
         number_tbomb + number_fire;
}

// Sets each stock rather than adding to it: with 3 bombs left and a level of 5, the result is 5.
// Flares, speed and health are not touched, so a refill in mid-battle leaves them alone.
void Loadout::restock(const PerWeapon<int>& levels) {
  number_terbar = levels[WeaponKey::terbar];
  number_bomb1 = levels[WeaponKey::bomb];
  number_racket1 = levels[WeaponKey::raket];
  number_hdraket = levels[WeaponKey::hdaet];
  bomb_khosh = levels[WeaponKey::khosh];
  number_multi = levels[WeaponKey::multi];
  number_gbomb = levels[WeaponKey::gbomb];
  number_tbomb = levels[WeaponKey::tbomb];
  number_fire = levels[WeaponKey::fire];
}

const JetConfig& jet_apply_selected_loadout(Game& game) {
  Fleet& fleet = game.state<Fleet>();
  const JetConfig& jet = fleet.jet_get_selected_config();
  const PerWeapon<int>& levels = fleet[jet].levels;
  fleet.air_select = jet.id;

  Loadout& loadout = game.state<Loadout>();
  loadout.speed_p = levels[WeaponKey::speed];
  loadout.joonn = levels[WeaponKey::joon];
  loadout.radar_lvl = levels[WeaponKey::radar];
  // Both start equal; `number_flar` is the one that counts what is left.
  loadout.number_flar = loadout.number_flare = levels[WeaponKey::flare];
  loadout.restock(levels);
  return jet;
}

}  // namespace parvaz
