#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

class Registry;

// `frod_hil`: the helicopter's pad. It handles each landing of the player's helicopter once: when any rocket,
// gun round or guided missile has gone since the pad was created, it heals the helicopter, counts the landing
// and sends the ammunition truck out from the depot `ammunitions`; and when no counted target is left, the
// landing wins. The helicopter re-arms every pad as it lifts off.
class HelicopterPad final : public Instance {
 public:
  explicit HelicopterPad(const Spawn& spawn);

  bool p = false;  // this landing has been handled
  // The stocks at its creation, against which it sees what was used.
  int ter;
  int rak;
  int hid;

  void take_stocks();

 private:
  void meet(Instance& aircraft);
};

// Where the truck sets out, from the depot's origin.
inline constexpr Vec2 truck_from_depot{30, 25};

// Makes every pad handle the next landing.
void rearm_pads(World& world);

// Makes every pad take the present stocks as those it sees use against: for a room that brings the
// helicopter in after its pad has been created, and sets the loadout only then.
void take_pad_stocks(Game& game);

// The truck's reload: from the loadout that the sortie began with, or, without that file, from the selected
// aircraft.
void reload_from_sortie(Game& game);

void register_helicopter_pad(Registry& registry);

}  // namespace parvaz
