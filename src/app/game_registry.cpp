#include "app/game_registry.hpp"

#include "core/kinds.hpp"
#include "core/rooms.hpp"

namespace parvaz {

Registry make_registry() {
  Registry registry{kind_names(), kind_parents(), room_names()};
  return registry;
}

}  // namespace parvaz
