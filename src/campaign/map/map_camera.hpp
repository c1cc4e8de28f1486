#pragma once

#include <optional>

#include "engine/gfx/transform.hpp"

namespace parvaz {

// The view of the level map. The player drags, flings and zooms it, and it glides to a selected level.
// Points are GUI units unless they are called map points.
class MapCamera {
 public:
  // Starts some way out, with the map point at the focus.
  MapCamera(Vec2 size_of_map, Vec2 gui_size, Vec2 map_point);

  double zoom() const { return pose.zoom; }
  double min_zoom() const;    // the map just covers the screen
  double focus_zoom() const;  // a row of cells fills 55 % of its height
  double max_zoom() const { return std::max(1.8 * focus_zoom(), 2 * min_zoom()); }
  double detail_zoom() const { return 0.7 * focus_zoom(); }
  bool moving() const { return glide || velocity != Vec2{}; }

  Vec2 to_screen(Vec2 map_point) const { return pose.offset + map_point * pose.zoom; }
  Vec2 to_map(Vec2 point) const { return (point - pose.offset) / pose.zoom; }
  Transform transform() const { return {.at = pose.offset, .scale = pose.zoom}; }
  // In map units.
  Rect view() const { return box_between(to_map({}), to_map(gui)); }

  // Brings the map point to the focus, and comes no further out than `focus_zoom`.
  void glide_to(Vec2 map_point);
  // Ends a glide or a fling.
  void halt();
  // What lies under `point` stays there. Ends a glide.
  void zoom_at(Vec2 point, double factor);
  void pan(Vec2 movement) { pose.offset += movement; }
  // Pans, and gathers the speed that it is flung with afterwards.
  void drag(Vec2 movement);
  void centre_on(Vec2 map_point);

  // One frame of the glide or the fling, for when no finger holds the map.
  void coast();
  // Keeps the screen covered, also when the window has changed. Call it last in a frame.
  void keep_in_bounds(Vec2 gui_size);

 private:
  struct Pose {
    double zoom;
    Vec2 offset;  // of the map's top-left corner
  };

  double allowed(double wanted_zoom) const { return std::clamp(wanted_zoom, min_zoom(), max_zoom()); }
  Pose bounded(Pose wanted) const;
  Pose focused_on(Vec2 map_point, double wanted_zoom) const;

  Vec2 map_size;
  Vec2 gui;
  Pose pose;
  std::optional<Pose> glide;  // its target
  Vec2 velocity;              // units a frame
};

}  // namespace parvaz
