/*
 * Builds the ground of the map once as meshes in map units, then draws those that touch the view.
 * The constructor adds its pieces in paint order, from the grid and halos through fills, contours
 * and borders to the paths, so moving a loop changes what covers what. Empty pieces are dropped
 * and the rest measured only after all geometry is in, because `draw` skips pieces by their
 * bounds. Levels and their cells are matched by index and must come in the same order.
 */
#include "campaign/map/map_terrain.hpp"

#include "campaign/map/map_style.hpp"
#include "core/ui/easing.hpp"

namespace parvaz {
namespace {

constexpr int grid_pitch = 200;
constexpr double dash_length = 20;
constexpr double dash_pitch = 34;
constexpr double dot_pitch = 0.052 * map_cell_size;
constexpr double fine_lines_from = 0.5;  // pixels to a map unit
constexpr double fine_lines_ramp = 0.2;
constexpr Color border_blue = rgb(0x6496E6);

struct CellColors {
  Color centre;
  Color rim;
};

constexpr CellColors decorative_cell{rgb(26, 34, 64), rgb(15, 21, 42)};
constexpr CellColors locked_cell{rgb(34, 44, 80), rgb(19, 26, 52)};
constexpr CellColors won_cell{rgb(46, 98, 130), rgb(26, 60, 90)};
constexpr CellColors unplayed_cell{rgb(58, 80, 150), rgb(32, 46, 94)};

// `steps` of 255 are added to every channel.
void add_fill(Shapes& shapes, const MapCell& cell, const CellColors& colors, double steps) {
  // The constructor passes a small hashed offset, up to 7 steps either way, so that cells of one
  // kind don't look identical.
  const auto lift = static_cast<float>(steps / 255);
  const auto lifted = [lift](Color color) { return Color{color.r + lift, color.g + lift, color.b + lift}; };
  fill_region(shapes, cell, lifted(colors.centre), lifted(colors.rim));
}

void add_grid_row(Shapes& shapes, double y, double width) {
  const Color color = border_blue.faded(0.22);
  // Each row is a piece of its own, so rows outside the view are skipped.
  for (int x = 0; x <= width; x += grid_pitch) {
    shapes.rect(Rect::around(Vec2(x, y), {18, 2}), color);
    shapes.rect(Rect::around(Vec2(x, y), {2, 18}), color);
  }
}

// The cells cover one another's halos, so only the borders that face open ground get one.
void add_halo(Shapes& shapes, const MapCell& cell, const CellMap& cells) {
  const Color color = border_blue.faded(0.28);
  // Scaling keeps the number and order of the corners, so `outer[i]` belongs to `outline[i]`.
  const Outline outer = map_scale(cell.outline, cell.site, 1.1);
  for (std::size_t from = 0; from < outer.size(); ++from) {
    const std::size_t to = (from + 1) % outer.size();
    // One outer corner off the level cells is enough to keep this side of the halo.
    if (cells.level_at(outer[from]) && cells.level_at(outer[to])) continue;
    const ColoredPoint inside{cell.outline[from], color};
    const ColoredPoint across{outer[to], color.faded(0)};
    // Two triangles form the strip, coloured at the cell's border and fully faded at the outer
    // edge.
    shapes.triangles(
        {inside, {outer[from], color.faded(0)}, across, inside, across, {cell.outline[to], color}});
  }
}

void add_contours(Shapes& shapes, const MapCell& cell) {
  shapes.polygon_outline(map_scale(cell.outline, cell.site, 0.8), 1.6, MapColors::dust.faded(0.13));
  shapes.polygon_outline(map_scale(cell.outline, cell.site, 0.56), 1.6, MapColors::dust.faded(0.09));
}

void add_path(Shapes& shapes, Vec2 from, Vec2 to, bool open) {
  const double span = distance(from, to);
  // The two points must differ, or this divides by zero.
  const Vec2 along = (to - from) / span;
  const Color color = open ? MapColors::path : rgb(0x6E82AA);
  // A dash starts only if more than its own length is left, so none runs past `to`: over 100 units
  // they start at 0, 34 and 68, and the last ends at 88.
  for (double dash = 0; dash < span - dash_length; dash += dash_pitch) {
    shapes.line(from + along * dash, from + along * (dash + dash_length), 5, color.faded(open ? 0.85 : 0.4));
  }
  const Vec2 middle = (from + to) / 2;
  const Vec2 aside{-along.y, along.x};
  // An arrowhead in the middle of the path, its tip 14 units towards `to` and its base 7 units
  // behind.
  shapes.triangle(middle + 14 * along, middle - 7 * along + 10 * aside, middle - 7 * along - 10 * aside,
                  color.faded(open ? 0.95 : 0.45));
}

}  // namespace

MapTerrain::MapTerrain(const CellMap& cells, std::span<const MapLevel> levels) {
  const auto each_level = [&](auto visit) {
    for (int index = 0; index < std::ssize(levels); ++index)
      visit(levels[index], cells.level_cells[index], index);
  };

  for (int y = 0; y <= cells.size.y; y += grid_pitch) add_grid_row(add_fine_piece(), y, cells.size.x);
  // Halos go under every fill, so a neighbour's halo can't tint a cell.
  for (const MapCell& cell : cells.decorative_cells) add_halo(add_piece(), cell, cells);
  for (const MapCell& cell : cells.level_cells) add_halo(add_piece(), cell, cells);

  for (int index = 0; const MapCell& cell : cells.decorative_cells) {
    add_fill(add_piece(), cell, decorative_cell, (map_hash(index++, 5, 9) - 0.5) * 14);
  }
  each_level([&](const MapLevel& level, const MapCell& cell, int index) {
    // Being locked is tested first, so a locked level never looks won, whatever its stars.
    const CellColors& colors = !level.unlocked() ? locked_cell : level.total > 0 ? won_cell : unplayed_cell;
    add_fill(add_piece(), cell, colors, (map_hash(index, 3, 7) - 0.5) * 12);
    add_contours(add_fine_piece(), cell);
  });

  for (const MapCell& cell : cells.decorative_cells) {
    add_piece().polygon_outline(cell.outline, 3, rgb(0x3C558C).faded(0.55));
  }
  // The golden borders come last, or a neighbour's blue one would lie over them.
  each_level([&](const MapLevel& level, const MapCell& cell, int) {
    if (!level.perfect()) add_piece().polygon_outline(cell.outline, 3, border_blue.faded(0.7));
  });
  each_level([&](const MapLevel& level, const MapCell& cell, int) {
    if (level.perfect()) add_piece().polygon_outline(cell.outline, 4.5, MapColors::path.faded(0.95));
  });
  each_level([&](const MapLevel& level, const MapCell& cell, int index) {
    // The first level has no predecessor. A path takes its look from the level that it leads to.
    if (index > 0) add_path(add_piece(), cells.level_cells[index - 1].site, cell.site, level.unlocked());
  });

  // A cell whose halo sides were all left out has an empty mesh, with no corners to measure below.
  std::erase_if(pieces, [](const Piece& piece) { return piece.mesh.empty(); });
  for (Piece& piece : pieces) {
    piece.bounds = box_round(piece.mesh.tessellation().corners, [](const auto& corner) { return corner.at; });
  }
}

// Expects the canvas to be in map units already, since the bounds are compared with its visible
// box. The same scale decides how strongly the fine lines show.
void MapTerrain::draw(Canvas& canvas) const {
  const Rect view = canvas.visible();
  const double fine_opacity = ui_ramp(canvas.pixels_per_unit(), fine_lines_from, fine_lines_ramp);
  for (const Piece& piece : pieces) {
    const double opacity = piece.fine ? fine_opacity : 1;
    if (opacity > 0 && piece.bounds.overlaps(view)) canvas.mesh(piece.mesh, {}, white.faded(opacity));
  }
}

void fill_region(Shapes& shapes, const MapCell& cell, Color centre, Color rim) {
  // A fan of triangles about the site, which must have a clear line to each corner. The modulo
  // closes the last triangle with the first corner.
  for (std::size_t i = 0; i < cell.outline.size(); ++i) {
    shapes.triangles(
        {{cell.site, centre}, {cell.outline[i], rim}, {cell.outline[(i + 1) % cell.outline.size()], rim}});
  }
}

Mesh map_build_dots(const MapCell& cell) {
  Mesh mesh;
  const Rect box = box_round(cell.outline, [](Vec2 point) { return point; });
  for (int row = 0; row * dot_pitch <= box.height(); ++row) {
    // Odd rows are shifted by half a pitch, which staggers the dots.
    const Vec2 first = box.top_left() + Vec2{0.5 * (row % 2), 1.0 * row} * dot_pitch;
    for (Vec2 at = first; at.x <= box.right; at.x += dot_pitch) {
      if (!map_point_in_poly(at, cell.outline)) continue;
      // Dots shrink away from the site: half a side is 3.6 there, 2.3 halfway out, and 1 from 0.75
      // of a cell size onwards, where the clamp holds it.
      const double half = mix(3.6, 1, clamp01(distance(at, cell.site) / (0.75 * map_cell_size)));
      mesh.rect(square_round(at, half), MapColors::path.faded(0.7));
    }
  }
  // Three outlines, each narrower and stronger than the one before, make a glowing border. The
  // solid one comes last to stay on top.
  mesh.polygon_outline(cell.outline, 13, MapColors::path.faded(0.13));
  mesh.polygon_outline(cell.outline, 7, MapColors::path.faded(0.33));
  mesh.polygon_outline(cell.outline, 3.2, MapColors::path);
  return mesh;
}

}  // namespace parvaz
