#pragma once

#include "campaign/chapters/chapter_layout.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/text.hpp"

namespace parvaz {

extern const Label chapter_locked_message;

// One card of the chapter select: it rises into place, gives under the finger and shows its chapter.
class ChapterCard {
 public:
  ChapterCard(const Chapter& shown, int index);

  void step(bool under_finger);
  void swell() { press.pulse = 1; }
  // `pulse` swings between 0 and 1.
  void draw(Canvas& canvas, const Rect& box, double pulse) const;

  const Chapter chapter;

 private:
  void draw_plate(Canvas& canvas, const ChapterCardLayout& layout, double pulse) const;
  void draw_picture(Canvas& canvas, const ChapterCardLayout& layout) const;
  void draw_progress(Canvas& canvas, const ChapterCardLayout& layout) const;
  void draw_lock(Canvas& canvas, const ChapterCardLayout& layout) const;

  Label title;
  Label subtitle;
  Label levels_text;
  Label stars_text;
  std::array<Label, difficulty_count> percentages;
  Paragraph lock_notice{chapter_locked_message};
  UiAppear appear;
  UiPressScale press;
  bool held = false;
};

}  // namespace parvaz
