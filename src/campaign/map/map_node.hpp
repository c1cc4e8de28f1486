#pragma once

#include "campaign/map/map_news.hpp"

namespace parvaz {

class Canvas;

// The marker on a level's site as it looks in one frame. It keeps its size whatever the zoom.
struct MapNode {
  const MapLevel& level;
  const StarPill& pill;
  Vec2 at;    // GUI units
  bool open;  // false for an open level, too, until its unlocking has been shown
  bool selected;
  bool detailed;  // with its difficulty dots and flag
  double scale;
  std::optional<double> rings;  // see UnlockAnimation

  void draw_body(Canvas& canvas, double pulse) const;
  // The star pill and all else round it; these go over every node's body.
  void draw_marks(Canvas& canvas, double milliseconds) const;
};

}  // namespace parvaz
