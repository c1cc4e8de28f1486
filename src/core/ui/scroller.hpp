#pragma once

#include <optional>

#include "engine/geometry.hpp"

namespace parvaz {

class Input;
class Shapes;

enum class ScrollAxis { horizontal, vertical };

struct ScrollTuning {
  ScrollAxis axis = ScrollAxis::vertical;
  double tap_travel = 12;     // units along the axis, back and forth added up, from which a touch is no tap
  double max_fling = 50;      // units a frame
  double friction = 0.9;      // the share of a fling that is left after a frame
  double follow = 0.2;        // the share of the way to its target that the list moves in a frame
  bool wheel_flings = false;  // a notch of the wheel throws the list instead of moving it by the notch
};

// A list that follows the finger (or the mouse wheel), coasts when flung, and tells taps from drags. Points
// are reported in the content's own frame, whose origin is the view's top-left corner before any scrolling.
//
//   scroller.step(game.input, list_box, rows * row_pitch);
//   if (const auto at = scroller.tap()) choose(static_cast<int>(at->y / row_pitch));
//   ...
//   const auto inside = canvas.clipped(list_box);
//   const auto scrolled = canvas.transformed({.at = scroller.origin()});
class Scroller {
 public:
  explicit Scroller(const ScrollTuning& feel = {}) : tuning(feel) {}

  void step(const Input& input, const Rect& view_box, double content_length);

  // 0 at the start of the list, negative further on.
  double offset() const { return shown; }
  // Where the content's top-left corner is now.
  Vec2 origin() const;

  // A touch went down on the list in this step.
  bool grabbed() const { return just_grabbed; }
  bool dragging() const { return drag.has_value(); }
  // Where a touch that may still become a tap went down.
  std::optional<Vec2> pressed_point() const;
  // Where a touch that ended as a tap in this step went down.
  std::optional<Vec2> tap() const { return tapped; }

  // Eases there; the next step keeps it within the list.
  void scroll_to(double target_offset) { target = target_offset; }
  // Back to the start at once.
  void reset();

  // A thumb in the track; nothing when the whole list is in view.
  void draw_bar(Shapes& shapes, const Rect& track) const;

 private:
  struct Grip {
    Vec2 start;
    double last = 0;
    double travel = 0;
  };

  double along(Vec2 v) const { return tuning.axis == ScrollAxis::horizontal ? v.x : v.y; }
  double lowest_offset() const { return std::min(0.0, along(view.size()) - length); }
  void follow_touch(const Input& input);

  ScrollTuning tuning;
  Rect view;
  double length = 0;
  double shown = 0;
  double target = 0;
  double velocity = 0;
  std::optional<Grip> drag;
  bool just_grabbed = false;
  std::optional<Vec2> tapped;
};

}  // namespace parvaz
