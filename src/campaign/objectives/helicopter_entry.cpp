#include "campaign/objectives/helicopter_entry.hpp"

#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/helicopter/helicopter.hpp"
#include "flight/helicopter/helicopter_pad.hpp"

namespace parvaz {

HelicopterEntry::HelicopterEntry(const Spawn& spawn) : Instance(spawn), battle(battle_state(game)) {
  visible = false;
  battle.invent_view = false;
  entry.start(entry_frames);
}

// Play stands still while the two come in; the jet's creation turns the controls on a little later.
void HelicopterEntry::bring_in() {
  freeze.hold();
  battle.invent_view = false;
  battle.speed_p_h = entry_lever;
  // The jet would load the selected aircraft's stocks only after the helicopter has taken its health from
  // them, and a helicopter with none falls at once.
  jet_apply_selected_loadout(game);
  // The pad stood before these stocks were set, and would see nothing used against none.
  take_pad_stocks(game);
  // It comes in flying west, as after a continue, not with the heading of one standing on the ground.
  if (auto* helicopter = world.spawn<Helicopter>(Kind::hilecopter_obj, helicopter_at)) {
    helicopter->resume_in_flight();
    helicopter->joon = game.state<Loadout>().joonn;
  }
  world.spawn(Kind::obj_airplane, jet_at);
  freeze.release();
}

}  // namespace parvaz
