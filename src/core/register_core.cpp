/*
 * Registers the core's object types with the registry, some directly by kind and others through
 * the start-up and decoration modules' own functions.
 */
#include "core/register_core.hpp"

#include "core/kinds.hpp"
#include "core/menu_music.hpp"
#include "core/startup/startup.hpp"
#include "core/ui/decorations.hpp"
#include "core/ui/doors.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {

void register_core(Registry& registry) {
  registry.add<MenuMusic>(Kind::sound_playe);
  register_startup(registry);
  register_decorations(registry);
  registry.add<MissingRoomToast>(Kind::obj_toast);
}

}  // namespace parvaz
