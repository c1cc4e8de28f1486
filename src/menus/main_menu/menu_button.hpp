#pragma once

#include <optional>
#include <string_view>

#include "core/text/label.hpp"
#include "core/ui/sprite_button.hpp"

namespace parvaz {

class Registry;

enum class ButtonClick { never, when_acting, always };

struct MenuButtonRow {
  Kind kind;
  SpriteName sprite;
  std::string_view label;
  Vec2 place;  // taken when the room gives it none
  void (*action)(Game&);
  std::optional<int> intro_delay;  // frames; without one it does not slide in
  ButtonTrigger trigger = ButtonTrigger::release;
  ButtonFeedback feedback = ButtonFeedback::hover_frame;
  ButtonClick click = ButtonClick::when_acting;
  bool guarded = true;  // it does not act while a settings window is open
  // The tutorial step that it ends. The buttons that have one leave the menu, and stop its fog.
  std::optional<int> tutorial_step;
};

// A button of the main menu: a picture with its label beneath. Its position is its centre, which is where
// the tutorial's guide points.
class MenuButton : public SpriteButton {
 public:
  MenuButton(const Spawn& spawn, const MenuButtonRow& button);

 protected:
  void on_activated() override;
  void draw(Canvas& canvas) const override;
  void draw_caption(Canvas& canvas) const override;
  // Whether an input that does not act ends the tutorial's step all the same.
  virtual bool teaches_while_blocked() const { return true; }

  const Label label;

 private:
  void advance_tutorial();

  const MenuButtonRow& row;
};

void register_menu_buttons(Registry& registry);

}  // namespace parvaz
