#include "flight/displays/level_prefetch.hpp"

#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Plain names, since it is no fault if the art lacks one of them.
constexpr std::string_view spawned_later[]{
    "ex6",
    "flash_a4_ap",
    "moj_sp",
    "car_m_2_sp",
    "tank_top_sp1_2",
    "ter_sp",
    "raket_character_sp",
    "terbar_tank_ter_1_sp",
    "palse_sp",
    "f5_b1_sp",
    "z2_sp",
    "bomb_khosh",
    "ex_flash_sp",
    "bould_efict_sp",
    "racket_1_sp",
    "terbar_kshte_2_sp",
    "raket_ter_sp2",
    "soljer_run_kh_sp1",
    "eject_anim1_sp",
    "missile_n_sp1",
    "es1_sp",
    "chatrp",
    "playe_missile_sp",
    "racket_ject_sp",
    "racket_h_sp",
    "s2_mis_sp",
    "missile_ground_sp",
    "mig23_sp1",
    "explotion_a1",
    "bomb_sp2",
};

}  // namespace

void level_prefetch(Game& game) {
  const auto fetch = [&](SpriteName name) {
    if (game.sprites.find(name)) game.sprites.prefetch(name);
  };
  for (const Instance& instance : game.world.all()) fetch(instance.sprite);
  for (const Layer& layer : game.world.layers) fetch(layer.sprite);
  for (const std::string_view name : spawned_later) fetch(SpriteName{name});
}

}  // namespace parvaz
