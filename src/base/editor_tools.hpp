#pragma once

#include "core/text/label.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `ui_draq_obj_plan`: the bar's panel. While it stands the pieces are editor items; it resets the editor's
// state when the room starts.
class BarPanel final : public Instance {
 public:
  explicit BarPanel(const Spawn& spawn);

 private:
  void on_room_end() override;
  void on_clean_up() override;
  void draw_gui(Canvas& canvas) const override;
};

// `ui_draq_obj_plan_up`: the coins left and the main items placed, at the top of the screen.
class TopBar final : public Instance {
 public:
  using Instance::Instance;

 private:
  void draw_gui(Canvas& canvas) const override;
};

// One of the six tabs; a tap on it shows its cards.
class BarTabButton final : public Instance {
 public:
  explicit BarTabButton(const Spawn& spawn);

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  int index;
  Label text;
  int time = 0;
};

// `delet_obj_n`: shows itself while a piece is dragged, and opens its lid while the finger is over it. A
// piece let go over it is deleted by the piece.
class TrashZone final : public Instance {
 public:
  explicit TrashZone(const Spawn& spawn);

  double shown() const { return appear; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  double appear = 0;
  int time = 0;
  bool armed = false;  // the finger that drags a piece is over the place where it would be deleted
  Label text_idle;
  Label text_active;
};

// `move_camera`: the point that the view follows.
class CameraAnchor final : public Instance {
 public:
  explicit CameraAnchor(const Spawn& spawn);

 private:
  void on_end_step() override;
};

// `displaye_left_right_obj`: two chevrons at the screen's edges that scroll the view while held.
class CameraChevrons final : public Instance {
 public:
  using Instance::Instance;

  double left_brightness() const { return im; }
  double right_brightness() const { return im2; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  double im = 0.4;
  double im2 = 0.4;
};

// `o_radar_network`: blips of the main buildings, the ground, the trees and the soldiers round the anchor.
class BaseRadar final : public Instance {
 public:
  explicit BaseRadar(const Spawn& spawn);

 private:
  void draw_gui(Canvas& canvas) const override;

  double range;
};

}  // namespace parvaz
