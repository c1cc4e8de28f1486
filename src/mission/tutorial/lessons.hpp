// The steps of the tutorial, by `tuto`: what the guide says, where he stands and what he points at.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.hpp"

namespace parvaz {

class Game;

inline constexpr int tutorial_finished = 7;

// Where a step is shown. A guide serves one part, and leaves when the tutorial has moved on.
enum class TutorialPart { menu, hub, battle, over };

constexpr TutorialPart tutorial_part(int step) {
  if (step >= tutorial_finished) return TutorialPart::over;
  return step <= 3 ? TutorialPart::menu : step <= 5 ? TutorialPart::hub : TutorialPart::battle;
}

// Places are in GUI units.
struct Lesson {
  std::string_view title;
  std::string_view text;
  Vec2 guide;        // the middle of his belt; the card hangs beneath
  Vec2 panel;        // its centre, from the guide
  Vec2 pointer;      // where the line begins, from the guide
  bool ends_on_tap;  // anywhere; else the control that it points at ends it
};

// The last lesson, once there are no more.
const Lesson& lesson_of(int step);

// The control that a step points at.
struct LessonTarget {
  Vec2 centre;
  double reach;  // the line stops this far short
};
std::optional<LessonTarget> lesson_target(Game& game, int step);

}  // namespace parvaz
