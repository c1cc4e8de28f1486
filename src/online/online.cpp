#include "online/online.hpp"

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "online/fuel_panel.hpp"
#include "online/network_manager.hpp"

namespace parvaz {

void register_online(Registry& registry) {
  registry.add<NetworkManager>(Kind::obj_net_manager);
  registry.add<FuelPanel>(Kind::fuel_obj);
}

}  // namespace parvaz
