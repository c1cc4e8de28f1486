#pragma once

#include "campaign/map/map_layout.hpp"
#include "campaign/map/map_levels.hpp"
#include "core/ui/text.hpp"

namespace parvaz {

struct LevelPanelTexts {
  Label number;
  Label title;
  Paragraph description;  // or why the level is locked
  Label score;            // the level's stars; of a locked one, the stars held against those asked for
  Label missing;          // what a gate still lacks
};

// `sub_score` is the player's total of stars.
LevelPanelTexts level_panel_texts(const MapLevel& level, int sub_score);

// The card beside the map that shows the selected level: its story or its lock, its stars, a row for each
// difficulty and the start button.
class LevelPanel {
 public:
  struct Moment {
    double milliseconds;
    double pulse;  // swings between 0 and 1
    bool start_pressed;
  };

  // The level must outlive the panel.
  LevelPanel(const MapLevel& shown, int sub_score)
      : level(shown),
        lay(shown.unlocked() ? lay_open : lay_lock),
        texts(level_panel_texts(shown, sub_score)) {}

  // `corner` is its top left, in GUI units.
  void draw(Canvas& canvas, Vec2 corner, const Moment& moment) const;

 private:
  void draw_heading(Canvas& canvas) const;
  void draw_stars(Canvas& canvas) const;
  void draw_row(Canvas& canvas, int row) const;
  void draw_start_button(Canvas& canvas, const Moment& moment) const;

  const MapLevel& level;
  const LevelPanelLayout& lay;
  LevelPanelTexts texts;
};

}  // namespace parvaz
