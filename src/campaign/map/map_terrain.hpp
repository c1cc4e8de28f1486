// The ground of the level map, in map units: cells coloured by progress, their borders, and the path.
#pragma once

#include "campaign/map/cell_map.hpp"
#include "campaign/map/map_levels.hpp"
#include "engine/gfx/shapes.hpp"

namespace parvaz {

class Canvas;

// Recorded once, in pieces, so that only what is in view is drawn.
class MapTerrain {
 public:
  MapTerrain(const CellMap& cells, std::span<const MapLevel> levels);

  void draw(Canvas& canvas) const;

 private:
  struct Piece {
    Mesh mesh;
    bool fine = false;  // faint hairlines, which fade out as the map shrinks
    Rect bounds;
  };

  Mesh& add_piece() { return pieces.emplace_back().mesh; }
  Mesh& add_fine_piece() { return pieces.emplace_back(Piece{.fine = true}).mesh; }

  std::vector<Piece> pieces;  // from the bottom up
};

// A fan from the site to the border.
void fill_region(Shapes& shapes, const MapCell& cell, Color centre, Color rim);

// The golden dots and glowing border of the selected cell.
Mesh map_build_dots(const MapCell& cell);

}  // namespace parvaz
