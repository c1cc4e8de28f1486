// Spending coins on jets and their weapons. When either call returns true, the coins are queued in the
// ledger, the aircraft file is written and a backup is on its way. When coins are short it raises the notice
// that says so; any other refusal is silent.
#pragma once

#include "core/jet_catalog.hpp"

namespace parvaz {

class Game;

// Buys a jet that is not owned yet, selects it, and restarts the room to show that.
bool jet_buy(Game& game, const JetConfig& jet);

// Raises a weapon of an owned jet by one level, up to its maximum.
bool jet_weapon_upgrade(Game& game, const JetConfig& jet, WeaponKey key);

}  // namespace parvaz
