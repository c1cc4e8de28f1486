#pragma once

#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

// `play_obj_ui1`: the older start button of the endless launch room and of the story rooms. It fades in and
// out, and a press starts the battle that belongs to its room, endless battle where there is none.
class OlderStartButton final : public Instance {
 public:
  explicit OlderStartButton(const Spawn& spawn);

 private:
  void on_step() override;
  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;

  Rect gui_box() const;
  void start_battle();

  double alpha_goal = 1;
  bool pulsing = false;
  bool pressed = false;
  Timer wake{*this, [this] { pulsing = true; }};
  Timer starting{*this, [this] { start_battle(); }};
};

}  // namespace parvaz
