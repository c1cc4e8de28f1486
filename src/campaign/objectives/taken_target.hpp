#pragma once

#include "battle/battle_state.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `alrashid_obj`: a compound that is not bombed but taken. It counts as a target, and once it is the last one
// left the player's aircraft flies into it to take it, which wins the battle at once.
class TakenTarget final : public Instance {
 public:
  explicit TakenTarget(const Spawn& spawn);

  bool taken() const { return p; }

 private:
  void take();
  void draw(Canvas& canvas) const override;

  bool p = false;  // it has been taken
  TargetToken counted{*this};
};

}  // namespace parvaz
