// The Back buttons of the older screens. Each leads to a fixed room and takes no part in the room history.
#pragma once

#include "core/ui/sprite_button.hpp"

namespace parvaz {

// Where `back_obj_ui` leads from a room.
Room older_back_route(Room from);

// `back_obj_ui`: a pulsing picture placed in the room. The Back key works it too.
class PlacedBackButton final : public SpriteButton {
 public:
  explicit PlacedBackButton(const Spawn& spawn);

 private:
  void on_step() override;
  void on_activated() override;
  void leave();

  double alpha_goal = 0;
  Timer leaving{*this, [this] { leave(); }};
};

// `click_back`: a picture at a fixed place on the screen. A finger on it goes to the main menu at once.
class ScreenBackButton final : public Instance {
 public:
  // Its screens are laid out for a GUI 480 units high.
  static constexpr double magnification = 1080.0 / 480;
  static constexpr Vec2 centre = Vec2{37, 442} * magnification;
  static constexpr double radius = 30 * magnification;

  using Instance::Instance;

 private:
  void on_end_step() override;
  void draw_gui(Canvas& canvas) const override;
};

}  // namespace parvaz
