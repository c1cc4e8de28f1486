// The ground plan of the level map: irregular cells, one for each level, in map units.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace parvaz {

inline constexpr double map_cell_size = 330;
inline constexpr double map_row_height = 0.9 * map_cell_size;

using Outline = std::vector<Vec2>;

struct MapCell {
  Vec2 site;  // what the cell is cut round; a level's node stands here
  Outline outline;
};

// The levels snake through a jittered grid from its top left, so each borders on the next. The same level
// count gives the same map everywhere.
struct CellMap {
  explicit CellMap(int levels);

  // The index of the level whose cell holds the point.
  std::optional<int> level_at(Vec2 point) const;

  int rows;  // of cells; a ring of sites without cells lies round them
  int columns;
  Vec2 size;
  std::vector<MapCell> level_cells;
  std::vector<MapCell> decorative_cells;  // what the levels leave of the last row
};

// In [0, 1). All of the map's variety comes from here.
double map_hash(double a, double b, double c);

// The part of a convex outline where dot(normal, point) <= limit.
Outline map_clip(std::span<const Vec2> outline, Vec2 normal, double limit);
// Two kinks in every border that is long enough. The cells on its two sides get the same ones.
Outline map_displace(std::span<const Vec2> outline);
Outline map_scale(std::span<const Vec2> outline, Vec2 centre, double factor);
bool map_point_in_poly(Vec2 point, std::span<const Vec2> outline);

}  // namespace parvaz
