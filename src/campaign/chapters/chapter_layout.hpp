// Where things lie on the chapter select, in GUI units.
#pragma once

#include "campaign/chapters/chapters.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

constexpr Vec2 chapter_header_centre(Vec2 gui) {
  return {gui.x / 2, 85};
}

// The cards stand side by side, the first chapter's on the left. All of a card takes the touch.
constexpr std::array<Rect, chapter_count> chapter_card_boxes(Vec2 gui) {
  constexpr double gap = 28;
  constexpr double height = 800;
  const Rect grid{40, 150, gui.x - 40, gui.y - 40};
  const double width = (grid.width() - (chapter_count - 1) * gap) / chapter_count;
  std::array<Rect, chapter_count> boxes;
  for (int index = 0; index < chapter_count; ++index) {
    boxes[index] =
        Rect::at({grid.left + index * (width + gap), grid.centre().y - height / 2}, {width, height});
  }
  return boxes;
}

// The parts of a card, measured from its top-left corner.
struct ChapterCardLayout {
  static constexpr double margin = 16;
  static constexpr double cut = 22;

  Vec2 size;

  constexpr Rect band(double top, double bottom) const { return {margin, top, size.x - margin, bottom}; }
  constexpr Vec2 middle(double y) const { return {size.x / 2, y}; }

  constexpr Rect picture() const { return band(16, 346); }
  constexpr Rect picture_foot() const { return band(206, 346); }
  constexpr Vec2 lock_badge() const { return middle(141.4); }
  constexpr Vec2 title() const { return middle(282); }
  constexpr Vec2 subtitle() const { return middle(322); }
  constexpr Rect stat_block(int row) const { return band(364, 434).moved({0, 80.0 * row}); }
  constexpr Rect difficulty_row(int row) const { return band(530, 572).moved({0, 50.0 * row}); }
  constexpr Rect locked_panel() const { return band(364, 672); }
  constexpr Rect button() const { return band(716, 784); }
};

}  // namespace parvaz
