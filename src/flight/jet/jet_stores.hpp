// What the jet carries: emptied at its creation, and filled again on the runway or from a crate.
#pragma once

namespace parvaz {

class Game;
class Instance;
class Jet;
struct Loadout;

void clear_stores(Loadout& loadout);
// `bomb_fader`, by the selected jet. It is given once for a whole battle.
void load_heavy_bombs(Game& game);
// Replaces four stocks by those bought for this one flight, if any were.
void take_weapon_boost(Loadout& loadout);

// Adds what the ammunition shop sold for the next sortie, and clears it.
void take_shop_extras(Game& game);
// The service after a landing.
void rearm(Game& game);
// Weapons only: speed, health and flares stay as they are.
void take_supply_crate(Jet& jet, Instance& crate);

}  // namespace parvaz
