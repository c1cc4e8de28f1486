#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `obj_net_manager`: syncs the account on a timer, in every room, for the rest of the run. A second one
// removes itself.
class NetworkManager final : public Instance {
 public:
  explicit NetworkManager(const Spawn& spawn);

 private:
  void tick();

  Timer next_tick{*this, [this] { tick(); }};
};

}  // namespace parvaz
