#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// Under `fllowe_mouse1101` a jet lower than a height drawn for each battle, from this y down, is lost to the
// ground wherever the ground is drawn.
inline constexpr double banded_camera_crash_from = 1833;

// What both battle cameras do. A camera's position is the centre of the view; it trails a point with a lead
// in the direction of flight, eases the view's size, stays inside the room, and now and then sweeps away
// whatever has strayed far outside.
class Camera : public Instance {
 protected:
  // `size_easing` is the share of the way to the wanted size that the view goes each frame.
  Camera(const Spawn& spawn, double size_easing);

  // Calls `follow` and sets `zoom_level`, or leaves the camera standing.
  virtual void aim() = 0;

  void follow(Vec2 point, double heading);
  bool zoom_enabled() const;

  double zoom_level = 1;  // the wanted size, as a multiple of the room's own view size

 private:
  void on_room_start() final;
  void on_step() final;
  void place_view();
  void sweep();

  double easing;
  bool cutting = false;  // goes straight to where it would settle
  Timer sweep_timer{*this, [this] { sweep(); }};
};

}  // namespace parvaz
