#include "menus/settings/settings_popup.hpp"

#include "core/menu_state.hpp"
#include "core/settings.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

// In front of the menu, behind the promotion and the banner, which may open over it.
constexpr double settings_depth = -5000;

}  // namespace

SettingsPopup::SettingsPopup(const Spawn& spawn) : Instance(spawn), panel(game) {
  depth = settings_depth;
  reload_settings(game);
  game.state<MenuState>().stting_open = true;
}

void SettingsPopup::on_step() {
  panel.restore.step();
  panel.transfer_code.step();
  panel.rename.step();
  panel.step();
  if (!panel.is_open()) destroy();
}

void SettingsPopup::on_clean_up() {
  game.state<MenuState>().stting_open = false;
  game.input.hide_keyboard();
}

void SettingsPopup::draw_gui(Canvas& canvas) const {
  panel.draw(canvas);
  panel.restore.draw(canvas);
  panel.transfer_code.draw(canvas);
  panel.rename.draw(canvas);
}

}  // namespace parvaz
