// What moves in the menus without doing anything.
#pragma once

#include "engine/gfx/particles.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class Registry;

// `cloud_part_main`: wisps of fog that drift across the sky.
class MenuFog final : public Instance {
 public:
  explicit MenuFog(const Spawn& spawn);

  // No more wisps come; those in the air drift on.
  void stop() { next_burst.cancel(); }

 private:
  void on_clean_up() override;
  void burst();

  ParticleSystem system;
  Timer next_burst{*this, [this] { burst(); }};
};

// The fog, the sky layers, the zooming picture, the globe, the bottom bar and the idle coin button.
void register_menu_decor(Registry& registry);

}  // namespace parvaz
