// What is drawn round the tutorial's guide, in GUI units. `age` is in frames.
#pragma once

#include <optional>

#include "core/text/label.hpp"
#include "mission/tutorial/lessons.hpp"

namespace parvaz {

class Canvas;

// Darkens the screen, all but a pool of light on the target.
void draw_spotlight(Canvas& canvas, const Rect& gui, const std::optional<LessonTarget>& target);
void draw_lesson_pointer(Canvas& canvas, Vec2 from, const LessonTarget& target, int age);
// The guide's name plate, hanging from (0, 0), with a line on how to go on.
void draw_guide_card(Canvas& canvas, bool ends_on_tap, double hint_opacity);
// A speech panel round (0, 0), whose tail points left.
void draw_lesson_panel(Canvas& canvas, const Label& title, const Label& text, bool tail_at_bottom);

}  // namespace parvaz
