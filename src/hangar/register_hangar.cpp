#include "hangar/register_hangar.hpp"

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "hangar/avatars/avatar_picker.hpp"

namespace parvaz {

void register_hangar(Registry& registry) {
  registry.add<AvatarPicker>(Kind::obj_avatar_button);
}

}  // namespace parvaz
