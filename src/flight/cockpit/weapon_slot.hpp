#pragma once

#include "flight/cockpit/button_table.hpp"
#include "flight/cockpit/countdown.hpp"

namespace parvaz {

class Game;

// The stock behind one button: its count and cap, the lock after a shot, and the refill of endless battle.
class WeaponSlot {
 public:
  WeaponSlot(Game& owner, const ButtonRow& button, std::size_t jet_column);

  // Makes the present count the most that a refill brings back, unless the cap goes by the jet.
  void fix_cap();
  void step();
  // Tells whether a shot was made; nothing is spent otherwise.
  bool fire(const PlayerAircraft& aircraft);
  // Takes the whole stock away, for a level that allows the weapon no rounds.
  void empty() { add(-count()); }

  int count() const { return row.stock ? loadout.*row.stock : own_count; }
  // Whether this aircraft has the weapon in this battle.
  bool carried() const;
  bool ready() const { return count() > row.reserve && !locked(); }
  bool locked() const { return lock.running(); }
  // How full the button's bar is; 0 for no bar.
  double progress() const;

 private:
  void add(int rounds) { (row.stock ? loadout.*row.stock : own_count) += rounds; }
  void start_refill(const PerJet<int>& frames);
  void refill();

  Game& game;
  Loadout& loadout;
  const ButtonRow& row;
  std::size_t column;
  bool left_behind;
  double reload_factor = 1;
  int own_count = 0;
  int cap = 0;
  Countdown lock;
  Countdown regen;
};

}  // namespace parvaz
