/*
 * Draws each frame from one list, which `sort_by_depth` rebuilds first because it holds plain
 * pointers into the world. The room is drawn from that list once for the main view and again for
 * each visible inset, and the GUI pass walks it a last time before the dialogs go on top. Only the
 * main view shakes, so only its call of `draw_room` carries a `Steady`.
 */
#include "engine/world/frame_renderer.hpp"

#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

FrameRenderer::FrameRenderer(Game& drawn_game)
    : renderer(drawn_game.sprites, drawn_game.fonts), game(drawn_game) {}

void FrameRenderer::draw() {
  const Screen& screen = game.screen;
  const World& world = game.world;
  const bool letterboxed = screen.viewport().size() != Vec2(screen.width(), screen.height());
  const Color background = world.room_plan().background;
  sort_by_depth();
  // With bars around the viewport the whole screen is cleared to black, and the room's background
  // is then painted inside the view; without bars the clear does both jobs.
  renderer.begin_frame({screen.width(), screen.height()}, letterboxed ? black : background);

  const Rect shaken = world.view.moved(-world.view_shake);
  Canvas& main_view = renderer.view(screen.viewport(), shaken);
  // One unit larger on each side, so that no black shows along the edges.
  if (letterboxed && background != black) main_view.rect(shaken.grown(1), background);
  draw_room(main_view, shaken, Steady{screen.viewport(), world.view, world.shake_front});

  for (const InsetView& inset : world.insets) {
    if (!inset.visible) continue;
    const Rect port = box_between(screen.to_pixels(inset.port.top_left()),
                                  screen.to_pixels({inset.port.right, inset.port.bottom}));
    draw_room(renderer.view(port, inset.area), inset.area);
  }

  Canvas& gui = renderer.view(screen.viewport(), screen.gui_bounds());
  for (const Drawn& drawn : deepest_first) {
    if (drawn.instance) drawn.instance->draw_gui(gui);
  }
  game.dialogs.draw(gui);
  renderer.finish_frame();
}

void FrameRenderer::sort_by_depth() {
  deepest_first.clear();
  for (const Layer& layer : game.world.layers) {
    // The size of the list so far serves as a rising number. Layers are added before instances, so
    // at equal depth a layer is drawn first and lies behind.
    if (layer.sprite) deepest_first.push_back({layer.depth, deepest_first.size(), nullptr, &layer});
  }
  for (const Instance& instance : game.world.all()) {
    if (instance.visible) deepest_first.push_back({instance.depth, deepest_first.size(), &instance, nullptr});
  }
  // `std::sort` does not keep equal elements in order; comparing `order` settles ties, so that
  // things at one depth do not swap between frames.
  std::sort(deepest_first.begin(), deepest_first.end(), [](const Drawn& a, const Drawn& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
}

void FrameRenderer::draw_room(Canvas& canvas, const Rect& area, std::optional<Steady> steady) {
  for (const Drawn& drawn : deepest_first) {
    if (drawn.instance) drawn.instance->draw_begin(canvas);
  }

  // What lies in front of the shake's front is drawn from the view as it stands.
  const Rect* drawn_area = &area;
  // With the front at 0, things at depths 10 and 0 shake and one at -5 does not. Depths only fall
  // along the walk, so what follows the first steady one is steady too.
  const auto steady_from = [&](double depth) {
    if (!steady || depth >= steady->front) return;
    renderer.view(steady->viewport, steady->area);
    drawn_area = &steady->area;
    steady.reset();
  };

  // Particle systems go between the instances by depth, in front of those at their own.
  const auto& systems = game.particles.systems();
  // This merge needs the systems sorted deepest first, like the list. Between things at depths 20,
  // 10 and 5, a system at 10 is drawn after the second and before the third.
  auto next_system = systems.begin();
  for (const Drawn& drawn : deepest_first) {
    for (; next_system != systems.end() && next_system->depth > drawn.depth; ++next_system) {
      steady_from(next_system->depth);
      game.particles.draw(canvas, next_system->system);
    }
    steady_from(drawn.depth);
    if (drawn.instance) {
      drawn.instance->draw(canvas);
    } else {
      draw_layer(canvas, *drawn.layer, *drawn_area);
    }
  }
  // What is left lies level with the last thing drawn or in front of it; with an empty list, that
  // is every system.
  for (; next_system != systems.end(); ++next_system) {
    steady_from(next_system->depth);
    game.particles.draw(canvas, next_system->system);
  }
}

void FrameRenderer::draw_layer(Canvas& canvas, const Layer& layer, const Rect& area) const {
  if (layer.repeats) {
    const Rect tile = game.sprites.get(layer.sprite).box().moved(layer.offset);
    // The strip spans the area from left to right but keeps the tile's own top and bottom, so the
    // layer repeats sideways only.
    canvas.sprite_repeated(layer.sprite, tile, {area.left, tile.top, area.right, tile.bottom});
  } else {
    canvas.sprite(layer.sprite, layer.offset);
  }
}

}  // namespace parvaz
