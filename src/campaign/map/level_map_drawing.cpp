/*
 * Paints one frame of the level map from back to front, out of state that on_step keeps up to date
 * and that nothing here changes. The ground is drawn in map units under the camera's transform.
 * Nodes, tracer and beam are placed in GUI units through node_position, so the camera moves them
 * but its transform does not scale them. The minimap, header and panel go over the map, and the
 * loading card goes last because it covers them all.
 */
#include "campaign/map/level_map.hpp"
#include "campaign/map/map_node.hpp"
#include "campaign/map/map_overlays.hpp"
#include "campaign/map/map_style.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

constexpr double pulse_radians_per_second = 4;
constexpr double node_reach = 70 * ks;  // a node further off the screen shows nothing on it

double milliseconds(const Game& game) {
  return 1000 * game.clock.seconds();
}

}  // namespace

void LevelMap::draw_gui(Canvas& canvas) const {
  const MapLayout places = layout();
  const double now = milliseconds(game);
  const double pulse = ui_pulse(game.clock.seconds(), pulse_radians_per_second);

  canvas.rect(Rect::at({}, places.gui).grown(4), MapColors::background);
  draw_ground(canvas, pulse);
  draw_map_dust(canvas, places.gui, view.to_screen({}), now);
  // The tracer runs from the level before, so there is none when the start is the first level.
  if (start > 0) draw_path_tracer(canvas, node_position(start - 1), node_position(start), now);
  if (selection) draw_selection_beam(canvas, node_position(*selection));
  draw_nodes(canvas, pulse);
  draw_map_glass(canvas, places.gui);
  if (ripple > 0) draw_tap_ripple(canvas, ripple_centre, ripple);

  if (minimap_alpha > 0.02) draw_minimap(canvas);
  draw_map_header(canvas, places);
  draw_star_chip(canvas, places, sub_score);
  if (panel) {
    // The button looks pressed only while the finger is on it. Sliding off lets it go, just as
    // tap_panel tests the place of the release.
    const bool pressed = grip == Grip::panel && places.start_button().contains(finger);
    panel->draw(canvas, places.panel().top_left(), {now, pulse, pressed});
  }
  toast.draw(canvas, places.toast());
  back_button_draw(game, canvas);
  if (loading_card) loading_card->draw(canvas, places);
}

void LevelMap::draw_ground(Canvas& canvas, double pulse) const {
  // The transform lasts as long as this object, so everything drawn in this function is in map
  // units.
  const auto on_the_map = canvas.transformed(view.transform());
  terrain.draw(canvas);
  if (unlock.level() && unlock.fog() > 0) {
    const Color fog = rgb(0x060914).faded(unlock.fog());
    fill_region(canvas, cells.level_cells[*unlock.level()], fog, fog);
  }
  if (selection) {
    fill_region(canvas, cells.level_cells[*selection], MapColors::accent.faded(0.5 + 0.1 * pulse),
                MapColors::accent.faded(0.18));
    canvas.mesh(highlight);
  }
}

void LevelMap::draw_nodes(Canvas& canvas, double pulse) const {
  const Rect in_view = canvas.visible().grown(node_reach);
  const auto each_node = [&](auto visit) {
    for (int index = 0; index < std::ssize(levels); ++index) {
      if (!in_view.contains(node_position(index))) continue;
      visit(MapNode{.level = levels[index],
                    .pill = tally[index],
                    .at = node_position(index),
                    .open = levels[index].unlocked() && !unlock.conceals(index),
                    .selected = selection == index,
                    .detailed = selection == index || view.zoom() >= view.detail_zoom(),
                    .scale = unlock.node_scale(index),
                    .rings = unlock.rings(index)});
    }
  };
  // Two passes, so that no node's body covers a neighbour's marks.
  each_node([&](const MapNode& node) { node.draw_body(canvas, pulse); });
  each_node([&](const MapNode& node) { node.draw_marks(canvas, milliseconds(game)); });
}

void LevelMap::draw_minimap(Canvas& canvas) const {
  const auto fade = canvas.faded(minimap_alpha);
  const Rect box = layout().minimap(cells.size);
  const Rect frame = box.grown(5 * ks);
  const Affine shrink = Affine::fitting(Rect::at({}, cells.size), box);

  ui_oct(canvas, frame, 6 * ks, Palette::ink.faded(0.9));
  // The cached picture holds the terrain alone. What changes from frame to frame, the selection's
  // dot and the view's outline, has to be drawn outside it.
  canvas.cached(fnv1a("minimap"), box, [&] {
    const auto small = canvas.transformed({.at = box.top_left(), .scale = shrink.magnification()});
    terrain.draw(canvas);
  });
  if (selection) canvas.disc(minimap_position(*selection), 3.5 * ks, MapColors::highlight);
  // The view can reach past the map's edge, so only its overlap with the box is outlined.
  canvas.rect_outline(common_part(shrink.bounds(view.view()), box), ks, Palette::text);
  ui_oct_line(canvas, frame, 6 * ks, ks, MapColors::accent.faded(0.7));
  ui_brackets(canvas, frame, 6 * ks, 10 * ks, 2 * ks, MapColors::highlight);
}

}  // namespace parvaz
