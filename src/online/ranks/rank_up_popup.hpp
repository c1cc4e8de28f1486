#pragma once

#include <array>

#include "core/text/label.hpp"
#include "core/ui/popup.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `obj_rank_up_popup`: celebrates a promotion over the main menu, which goes on moving beneath it. After a
// second, a press anywhere closes it.
class RankUpPopup final : public Instance {
 public:
  explicit RankUpPopup(const Spawn& spawn, int reached = 1);

  const int rank_idx;

 private:
  struct Spark {
    Vec2 at;
    double fall_speed = 0;  // units a second
    double radius = 0;
    double phase = 0;  // of its twinkle, in degrees
    double opacity = 1;
  };

  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  void draw_sparks(Canvas& canvas) const;
  // These draw round the middle of the screen.
  void draw_badge(Canvas& canvas) const;
  void draw_titles(Canvas& canvas) const;
  void draw_progress(Canvas& canvas) const;
  void draw_button(Canvas& canvas) const;

  Popup popup;
  Label title;
  Label previous_title;
  Label way_ahead;
  double progress = 1;
  std::array<Spark, 45> sparks;
  int age = 0;
  int closing_frames = 0;
};

}  // namespace parvaz
