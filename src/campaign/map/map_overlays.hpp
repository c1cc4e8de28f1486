// What lies over the level map and takes no touch. Points are GUI units.
#pragma once

#include "campaign/map/map_layout.hpp"

namespace parvaz {

class Canvas;

// Motes that drift up and to the right, and follow the map a little.
void draw_map_dust(Canvas& canvas, Vec2 gui, Vec2 map_offset, double milliseconds);
// Dots that run along the path to the level that comes next.
void draw_path_tracer(Canvas& canvas, Vec2 from, Vec2 to, double milliseconds);
void draw_selection_beam(Canvas& canvas, Vec2 node);
// A vignette and scan lines: the look of a screen in an operations room.
void draw_map_glass(Canvas& canvas, Vec2 gui);
// `strength` falls from 1 to 0 as it spreads.
void draw_tap_ripple(Canvas& canvas, Vec2 centre, double strength);
void draw_map_header(Canvas& canvas, const MapLayout& layout);
void draw_star_chip(Canvas& canvas, const MapLayout& layout, int stars);

}  // namespace parvaz
