/*
 * Draws the decoration over the map without keeping any state: positions come from the clock, the
 * layout or a strength that the caller passes in, so nothing has to be stepped or reset. Dust,
 * tracer, beam, glass and ripple work in GUI units and scale their own sizes by `ks`. The header
 * and the star chip switch the canvas to design units and draw about their own origin.
 */
#include "campaign/map/map_overlays.hpp"

#include "campaign/map/cell_map.hpp"
#include "campaign/map/map_style.hpp"
#include "core/angles.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr int dust_motes = 36;
constexpr int tracer_dots = 4;
constexpr double tracer_laps_per_millisecond = 0.00045;
constexpr double vignette_depth = 90 * ks;
constexpr double scan_line_pitch = 6 * ks;

const Label text_header{"مراحل عملیات"};

}  // namespace

void draw_map_dust(Canvas& canvas, Vec2 gui, Vec2 map_offset, double milliseconds) {
  for (int mote = 0; mote < dust_motes; ++mote) {
    // One number drives sideways drift, shift with the map, size and opacity, so the larger motes
    // are also the faster and brighter ones, which gives depth.
    const double nearness = map_hash(mote, 3, 11);
    const Vec2 home = gui * Vec2{map_hash(mote, 1, 11), map_hash(mote, 2, 11)};
    const Vec2 drift =
        Vec2{mix(0.006, 0.02, nearness), -mix(0.003, 0.012, map_hash(mote, 4, 11))} * milliseconds;
    const Vec2 at = home + drift + map_offset * mix(0.04, 0.12, nearness);
    // Wrapping brings a mote that leaves one edge back at the opposite one: on a screen 1920 wide,
    // 1925 is drawn at 5.
    canvas.disc({cycle(at.x, 0, gui.x), cycle(at.y, 0, gui.y)}, mix(1, 2.2, nearness) * ks,
                MapColors::dust.faded(mix(0.1, 0.28, nearness)));
  }
}

void draw_path_tracer(Canvas& canvas, Vec2 from, Vec2 to, double milliseconds) {
  // One lap takes 1 / 0.00045 milliseconds, about 2.2 seconds, however long the path is.
  const double head = cycle(milliseconds * tracer_laps_per_millisecond, 0, 1);
  for (int place = 0; place < tracer_dots; ++place) {
    const double share = head - 0.025 * place;
    // Just after the start the tail isn't on the path yet: with the head at 0.06 the dots lie at
    // 0.06, 0.035 and 0.01, and the fourth would be at -0.015.
    if (share < 0) break;
    canvas.disc(mix(from, to, share), (5 - place) * ks, MapColors::highlight.faded(0.6 - 0.14 * place));
  }
}

void draw_selection_beam(Canvas& canvas, Vec2 node) {
  constexpr double half_width = 1.6 * ks;
  // The beam falls from the top edge, so a node above the screen has none.
  if (node.y > 0)
    ui_fade_v(canvas, {node.x - half_width, 0, node.x + half_width, node.y}, MapColors::accent, 0, 0.9);
}

void draw_map_glass(Canvas& canvas, Vec2 gui) {
  constexpr Color shade = rgb(0x04060E);
  constexpr double darkest = 0.7;
  // The four strips overlap in the corners, which therefore come out darkest.
  ui_fade_v(canvas, {0, 0, gui.x, MapLayout::header_bottom}, shade, darkest, 0);
  ui_fade_v(canvas, {0, gui.y - vignette_depth, gui.x, gui.y}, shade, 0, darkest);
  ui_fade_h(canvas, {0, 0, vignette_depth, gui.y}, shade, darkest, 0);
  ui_fade_h(canvas, {gui.x - vignette_depth, 0, gui.x, gui.y}, shade, 0, darkest);

  // On whole pixels, or they would beat against the window's own rows.
  const double pixel = 1 / canvas.pixels_per_unit();
  // At 2 pixels a unit the pitch of 8.3 units is 16.6 pixels and becomes 17. The minimum of 2
  // leaves a free row between lines on a small window.
  const double pitch = std::max(2.0, std::round(scan_line_pitch / pixel)) * pixel;
  const Color line = black.faded(0.08);
  for (double y = 0; y < gui.y; y += pitch) {
    const ColoredPoint first{{0, y}, line};
    const ColoredPoint across{{gui.x, y + pixel}, line};
    canvas.triangles({first, {{gui.x, y}, line}, across, first, across, {{0, y + pixel}, line}});
  }
}

void draw_tap_ripple(Canvas& canvas, Vec2 centre, double strength) {
  map_octagon_line(canvas, centre, ((1 - strength) * 70 + 6) * ks, 2 * ks,
                   MapColors::highlight.faded(0.8 * strength));
}

void draw_map_header(Canvas& canvas, const MapLayout& layout) {
  const auto place = canvas.transformed(design_units_at(layout.header_centre()));
  const TextStyle style{.size = map_medium_text * 1.1};
  const Rect plate = Rect::around({}, {ui_text_width(canvas, text_header, style) + 2 * 64, 38});
  for (const double side : {-1, 1}) {
    const auto rail = [&](double y, double reach, double width) {
      // The plate is centred on the origin, so `side` alone mirrors the rail to the left.
      const Vec2 start{side * (plate.right + 10), y};
      canvas.shaded_line({start, MapColors::accent},
                         {start + Vec2{side * reach, 0}, MapColors::accent.faded(0)}, width);
    };
    rail(-3, 190, 2);
    rail(4, 110, 1);
  }
  ui_plate(canvas, plate,
           {.cut = 11,
            .face = MapColors::ink_face,
            .edge = MapColors::accent.faded(0.7),
            .edge_width = 1.2,
            .brackets = MapColors::highlight,
            .bracket_arm = 6,
            .bracket_width = 2});
  ui_text(canvas, text_header, {}, style);
}

void draw_star_chip(Canvas& canvas, const MapLayout& layout, int stars) {
  const auto place = canvas.transformed(design_units_at(layout.star_chip_corner()));
  const Label text{stars};
  const TextStyle style{.size = map_medium_text, .align = Align::left};
  // The text starts at 42, and the remaining 14 are the margin to its right.
  ui_plate(canvas, {0, 0, ui_text_width(canvas, text, style) + 56, 38},
           {.cut = 9, .face = MapColors::ink_face, .edge = MapColors::accent.faded(0.7), .edge_width = 1.2});
  map_star(canvas, {22, 19}, 11, MapColors::accent);
  ui_text(canvas, text, {42, 19}, style);
}

}  // namespace parvaz
