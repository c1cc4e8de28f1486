#pragma once

#include "core/fleet.hpp"
#include "core/ui/easing.hpp"
#include "hangar/catalog/hangar_layout.hpp"

namespace parvaz {

// What every part of the hangar is told in a frame: where things lie, the jet on show and what the player
// has.
struct HangarView {
  const HangarLayout& layout;
  const JetConfig& jet;
  const Fleet& fleet;
  int coins;
  int anim_time;  // frames since the screen opened

  bool owned() const { return fleet.jet_is_owned(jet); }
  bool selected() const { return fleet.air_select == jet.id; }
  int level(WeaponKey key) const { return fleet[jet].levels[key]; }
  // Of the weapon's next level.
  int cost(WeaponKey key) const { return jet_weapon_cost(jet.weapons[key], level(key)); }
  double pulse() const { return ui_pulse(anim_time); }
};

}  // namespace parvaz
