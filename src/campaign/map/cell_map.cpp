/*
 * Builds the level map's geometry as a Voronoi diagram. Sites are laid on a jittered grid, each
 * cell starts as the whole map and is cut at the bisector towards every near site, and the borders
 * then get their kinks. The constructor does all of this once; level_at afterwards finds the level
 * whose outline holds a point. The jitter and the kinks come from map_hash of grid places and
 * border ends, so nothing depends on run-time chance.
 */
#include "campaign/map/cell_map.hpp"

#include <utility>

#include "engine/gfx/transform.hpp"

namespace parvaz {
namespace {

constexpr double neighbour_reach = 3.3 * map_cell_size;  // no site further off can bound a cell
constexpr double cell_reach = 1.4 * map_cell_size;       // from a site to any point of its cell, on each axis
constexpr double shortest_kinked_border = 14;

template <class Visit>
void for_each_border(std::span<const Vec2> outline, Visit visit) {
  for (std::size_t i = 0; i < outline.size(); ++i) visit(outline[i], outline[(i + 1) % outline.size()]);
}

Vec2 grid_site(int column, int row) {
  // Odd rows shift by half a cell. The jitter stays within 0.275 of a cell across and 0.25 of a
  // row down.
  return {(column + 0.5 + 0.5 * (row % 2) + (map_hash(column, row, 1) - 0.5) * 0.55) * map_cell_size,
          (row + 0.5 + (map_hash(column, row, 2) - 0.5) * 0.5) * map_row_height};
}

// All of the map that is nearer to `site` than to any other.
Outline nearest_region(Vec2 site, std::span<const Vec2> sites, Vec2 map_size) {
  const auto corners = box_corners(Rect::at({}, map_size));
  Outline region(corners.begin(), corners.end());
  for (const Vec2 other : sites) {
    if (other == site || distance(site, other) > neighbour_reach) continue;
    // The limit puts the cut on the perpendicular bisector. For site (0, 0) and other (10, 0) the
    // normal is (10, 0) and the limit 50, so x <= 5 is kept.
    region = map_clip(region, other - site, dot(other - site, (site + other) / 2));
  }
  return region;
}

// The kinks of one border. They depend on its rounded ends alone, taken in a fixed order.
Outline map_edge(Vec2 from, Vec2 to) {
  const auto rounded = [](Vec2 point) { return std::pair{std::round(point.x), std::round(point.y)}; };
  // The cells on the two sides walk this border in opposite directions. Sorting the ends gives
  // both the same hash, and the kinks are swapped back at the end to suit the caller's direction.
  const bool swapped = rounded(from) > rounded(to);
  if (swapped) std::swap(from, to);
  const Vec2 along = to - from;
  if (length(along) < shortest_kinked_border) return {};

  const double seed_a = std::round(from.x) + 0.37 * std::round(to.x);
  const double seed_b = std::round(from.y) + 0.53 * std::round(to.y);
  const auto kink = [&](double share, int seed) {
    return from + along * share + Vec2{-along.y, along.x} * ((map_hash(seed_a, seed_b, seed) - 0.5) * 0.3);
  };
  Outline kinks{kink(0.33, 1), kink(0.67, 2)};
  if (swapped) std::swap(kinks.front(), kinks.back());
  return kinks;
}

}  // namespace

// The members initialise in the order the header declares them: columns needs rows, and size needs
// both. For 20 levels that gives 3 rows and 7 columns, so 21 cells, the last of them decorative.
CellMap::CellMap(int levels)
    : rows(std::max(2, static_cast<int>(std::lround(std::sqrt(0.55 * levels))))),
      columns(std::max(2, (levels + rows - 1) / rows)),
      size{(columns + 2.5) * map_cell_size, (rows + 2) * map_row_height},
      level_cells(levels) {
  std::vector<Vec2> sites;
  for (int row = 0; row < rows + 2; ++row) {
    for (int column = 0; column < columns + 2; ++column) sites.push_back(grid_site(column, row));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Odd rows count backwards: with 7 columns, row 0 ends in column 6 with index 6 and row 1
      // has index 7 in that same column.
      const int index = row * columns + (row % 2 == 0 ? column : columns - 1 - column);
      const Vec2 site = grid_site(column + 1, row + 1);
      MapCell& cell = index < levels ? level_cells[index] : decorative_cells.emplace_back();
      cell = {site, map_displace(nearest_region(site, sites, size))};
    }
  }
}

std::optional<int> CellMap::level_at(Vec2 point) const {
  const Rect near = Rect::at(point, {}).grown(cell_reach);
  for (int index = 0; index < std::ssize(level_cells); ++index) {
    const MapCell& cell = level_cells[index];
    if (near.contains(cell.site) && map_point_in_poly(point, cell.outline)) return index;
  }
  return std::nullopt;
}

double map_hash(double a, double b, double c) {
  const double value = std::sin(12.9898 * a + 78.233 * b + 37.719 * c) * 43758.5453;
  return value - std::floor(value);
}

Outline map_clip(std::span<const Vec2> outline, Vec2 normal, double limit) {
  Outline kept;
  for_each_border(outline, [&](Vec2 from, Vec2 to) {
    const double from_beyond = dot(normal, from) - limit;
    const double to_beyond = dot(normal, to) - limit;
    if (from_beyond <= 0) kept.push_back(from);
    if (sign(from_beyond) * sign(to_beyond) < 0) {
      // With from_beyond at -2 and to_beyond at 6 the cut lies at -2 / -8, a quarter of the way
      // along.
      kept.push_back(mix(from, to, from_beyond / (from_beyond - to_beyond)));
    }
  });
  return kept;
}

Outline map_displace(std::span<const Vec2> outline) {
  Outline kinked;
  for_each_border(outline, [&](Vec2 from, Vec2 to) {
    kinked.push_back(from);
    for (const Vec2 kink : map_edge(from, to)) kinked.push_back(kink);
  });
  return kinked;
}

Outline map_scale(std::span<const Vec2> outline, Vec2 centre, double factor) {
  Outline scaled;
  for (const Vec2 point : outline) scaled.push_back(mix(centre, point, factor));
  return scaled;
}

bool map_point_in_poly(Vec2 point, std::span<const Vec2> outline) {
  bool inside = false;
  for_each_border(outline, [&](Vec2 from, Vec2 to) {
    // Borders that do not cross the point's height are passed over, level ones included, so the
    // division below never has a zero divisor.
    if ((from.y > point.y) == (to.y > point.y)) return;
    if (point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
  });
  return inside;
}

}  // namespace parvaz
