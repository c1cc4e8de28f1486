// The world's rooms and views.
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// The size of a view of the given height that has the screen's shape.
Vec2 view_size_for(double height, const Screen& screen) {
  // On a screen of 1600 by 900, a height of 540 gives 960 by 540.
  return {height * screen.gui_size().x / screen.gui_size().y, height};
}

void place(World& world, const Placement& placement) {
  Instance* instance =
      world.spawn(placement.kind, placement.at,
                  {placement.depth, placement.scale, placement.angle, &placement.properties});
  if (!instance) return;
  // The mask goes on before the box is measured for resting.
  if (placement.mask) instance->set_mask(*placement.mask);
  // Lifts the instance until its box ends at the placed height, and never lowers it: placed at 500
  // with its bottom at 512 it rises 12, with its bottom at 490 it stays.
  if (placement.rests) instance->position.y -= std::max(0.0, instance->box().bottom - placement.at.y);
}

}  // namespace

std::string_view World::room_name() const {
  return registry.name(current_room);
}

Vec2 World::room_size() const {
  return plan->size;
}

bool World::is_built(Room room) const {
  return room_file_exists(room_folder, registry.name(room));
}

bool World::go_to(Room room) {
  // Checks only that the file exists; `finish_frame` reads it and may still refuse it. Of several
  // requests in one frame the last wins.
  if (!is_built(room)) {
    log_info("[world] the room {} is not built", registry.name(room));
    return false;
  }
  next_room = room;
  return true;
}

void World::leave_room() {
  // The count is fixed, so instances made by room-end handlers do not get the call themselves.
  for (std::size_t i = 0, count = everyone.size(); i < count; ++i) {
    if (everyone[i]->alive()) everyone[i]->on_room_end();
  }
  // Here the size is read afresh on each turn, so that anything added meanwhile is discarded too.
  for (std::size_t i = 0; i < everyone.size(); ++i) {
    if (!everyone[i]->persistent) everyone[i]->discard();
  }
  free_removed();
  game.particles.clear_effects();
}

void World::open(Room room, RoomPlan room_plan) {
  // Comes before `current_room` and `plan` change, so room-end handlers still see the room they
  // are leaving.
  leave_room();
  game.sprites.begin_scene();
  game.audio.begin_scene();
  current_room = room;
  *plan = std::move(room_plan);
  for (const std::string& problem : plan->problems) log_warning("[world] {}", problem);

  layers = plan->layers;
  insets = plan->insets;
  // The view is set before anything is placed, so new instances can already read it. A planned
  // view of 960 by 540 on a 4:3 screen becomes 720 wide about the same centre, with its left edge
  // at 120.
  view = Rect::around(plan->view_size / 2, default_view_size());
  view_shake = {};

  for (const Placement& placement : plan->placements) place(*this, placement);
  anchored_stale = true;  // placing sets masks and heights after their owners have anchored
  // Runs once everything is placed, so handlers can find one another; persistent instances from
  // the last room are called as well.
  for (Instance& instance : all()) instance.on_room_start();
}

void World::end_game() {
  for (std::size_t i = 0, count = everyone.size(); i < count; ++i) {
    if (everyone[i]->alive()) everyone[i]->on_game_end();
  }
  // With nothing persistent any more, `leave_room` empties the world. Room-end handlers therefore
  // run after the game-end ones.
  for (Instance* instance : everyone) instance->persistent = false;
  leave_room();
}

Layer* World::layer(std::string_view name) {
  const auto found =
      std::find_if(layers.begin(), layers.end(), [name](const Layer& l) { return l.name == name; });
  return found == layers.end() ? nullptr : &*found;
}

Vec2 World::default_view_size() const {
  // A plan without a view height falls back to the GUI's height.
  return view_size_for(plan->view_size.y > 0 ? plan->view_size.y : game.screen.gui_size().y, game.screen);
}

void World::fit_view_to_screen() {
  const Vec2 fitted = view_size_for(view.height(), game.screen);
  // Keeps height and centre and changes only the width; the tolerance ignores rounding.
  if (std::abs(fitted.x - view.width()) > 0.01) view = Rect::around(view.centre(), fitted);
}

Vec2 World::gui_to_room(Vec2 point) const {
  // One scale serves both axes because the view has the screen's shape. A view 1080 high over a
  // GUI 540 high doubles GUI distances.
  return view.top_left() + point * (view.height() / game.screen.gui_size().y);
}

Vec2 World::room_to_gui(Vec2 point) const {
  return (point - view.top_left()) * (game.screen.gui_size().y / view.height());
}

}  // namespace parvaz
