#pragma once

#include "engine/world/instance.hpp"
#include "menus/settings/settings_panel.hpp"

namespace parvaz {

// `obj_settings_popup`: holds the settings panel and its popups over the main menu, and ends when the panel
// is closed. Only the window in front sees any input.
class SettingsPopup final : public Instance {
 public:
  explicit SettingsPopup(const Spawn& spawn);

  const SettingsPanel& window() const { return panel; }

 private:
  void on_step() override;
  void on_clean_up() override;
  void draw_gui(Canvas& canvas) const override;

  SettingsPanel panel;
};

}  // namespace parvaz
