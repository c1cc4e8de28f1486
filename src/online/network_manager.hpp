#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `obj_net_manager`: syncs the account on a timer, in every room, for the rest of the run. A second one
// removes itself. While the saves cannot be written the server is the only place that keeps the coins, so
// it syncs soon after they change and once more, waiting for the answer, when the game ends.
class NetworkManager final : public Instance {
 public:
  explicit NetworkManager(const Spawn& spawn);

 private:
  void tick();
  void sync_unsaved();
  void on_game_end() override;

  Timer next_tick{*this, [this] { tick(); }};
  Timer unsaved_check{*this, [this] { sync_unsaved(); }};
};

}  // namespace parvaz
