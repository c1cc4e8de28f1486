#pragma once

#include "core/weapon_catalog.hpp"
#include "engine/geometry.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Driver;
class Game;
struct JetConfig;

// Finds its way through the screens by taps. It sees off whatever pops up on the way, and declines every
// offer. Each errand answers false if the screens did not do as expected.
class MenuWalker {
 public:
  explicit MenuWalker(Driver& game_driver);

  // From anywhere, a battle's last screen included.
  bool start_level(int level, int difficulty);
  // One more level of it, for the selected jet.
  bool buy(WeaponKey weapon);
  // Browses the hangar to the jet, buys it if it is not owned, and selects it.
  bool fly_jet(const JetConfig& jet);
  // To the main menu, the hangar or the level map.
  bool go_to(Room destination);

 private:
  bool dismiss_popup();
  Vec2 door_toward(Room destination) const;
  bool select_level(int index);
  void drag(Vec2 from, Vec2 to);

  Driver& driver;
  Game& game;
};

}  // namespace parvaz
