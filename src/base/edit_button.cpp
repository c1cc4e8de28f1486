/*
 * Pressing the picture spawns the editor's loader at the button's own position, and the check for
 * a standing one keeps repeated presses from making a second.
 */
#include "base/edit_button.hpp"

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr SpriteName edit_sprite = "edet_city_sp"_sprite;

}  // namespace

EditBaseButton::EditBaseButton(const Spawn& spawn)
    : SpriteButton(spawn, {edit_sprite, ButtonTrigger::press}) {
  game.state<MenuState>().cite_creat_cite = true;
  // The picture holds its frame and does not play.
  animation_speed = 0;
}

void EditBaseButton::on_activated() {
  if (sprite != edit_sprite || world.exists(Kind::draw_ui_edet)) return;
  world.spawn(Kind::draw_ui_edet, position);
  world.ensure(Kind::load_plase);
}

}  // namespace parvaz
