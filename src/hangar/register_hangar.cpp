/*
 * Ties the hangar's kinds to the classes that run them, adding some directly and leaving the
 * showcases, the older hangar and the ammunition shop to their own functions.
 */
#include "hangar/register_hangar.hpp"

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "hangar/ammunition/ammunition_shop.hpp"
#include "hangar/avatars/avatar_picker.hpp"
#include "hangar/boost/weapon_boost.hpp"
#include "hangar/catalog/hangar_screen.hpp"
#include "hangar/older/older_hangar.hpp"
#include "hangar/showcase.hpp"

namespace parvaz {

void register_hangar(Registry& registry) {
  registry.add<HangarScreen>(Kind::obj_hangar_controller);
  registry.add<JetDisplay>(Kind::obj_jet_display);
  registry.add<AvatarPicker>(Kind::obj_avatar_button);
  // Covers the two aircraft previews and the echo that redraws them.
  register_showcases(registry);
  register_older_hangar(registry);
  register_ammunition_shop(registry);
  registry.add<WeaponBoostScreen>(Kind::obj_weapon_upgrade);
}

}  // namespace parvaz
