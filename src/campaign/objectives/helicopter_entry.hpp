#pragma once

#include "battle/battle_state.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `Object1057`: a level that the player enters in the air, in the helicopter. A moment after the start it
// brings the helicopter in, already flying with the lever up, and then the jet that the cockpit, the pause
// and the repair go by, parked at the far end of the field.
class HelicopterEntry final : public Instance {
 public:
  explicit HelicopterEntry(const Spawn& spawn);

  static constexpr int entry_frames = 50;
  static constexpr Vec2 helicopter_at{4558, 167};
  static constexpr Vec2 jet_at{18072, 1281};
  static constexpr double entry_lever = 12;

 private:
  void bring_in();

  BattleState& battle;
  Freeze freeze{*this};
  Timer entry{*this, [this] { bring_in(); }};
};

}  // namespace parvaz
